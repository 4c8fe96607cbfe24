#include "foundation/database/DatabaseFiles.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/database/Table.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/ArchiveRows.h"
#include "foundation/records/MilestoneDef.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace solvary::database_files {
namespace {

constexpr int lastVersionWithoutShuffleAndSwap = 103;

void copyPackagedIfMissing(const std::string& path) {
    if (files::exists(path)) return;
    log::debug("Database not in Persistent path");
    const std::string packagedPath = assetPath(Constants::DatabaseName);
    const std::optional<std::string> packaged = files::read(packagedPath);
    if (!packaged) throw std::runtime_error("Cannot read " + packagedPath);
    // A journal that has outlived its database would be played into the new one.
    std::remove((path + "-wal").c_str());
    files::write(path, *packaged);
    log::debug("Database written");
}

void CreateTables(Sqlite& database) {
    try {
        Table<FeaturesConfig>(database).create();
        Table<UserProfile>(database).create();
        Table<SqlsDef>(database).create();
        Table<AppVersions>(database).create();
        Table<UserLevelDef>(database).create();
        Table<DailyRewardDef>(database).create();
    } catch (const SqliteError& error) {
        log::debug("ERROR : BaseDbManager, createTables() ={}", error.what());
    }
}

/// A copy that cannot be read counts as one without rows, and any other failure is only logged: either way the
/// version is then set, so that the copy is not tried again.
void copyPristineRows(Sqlite& database) {
    log::debug("Copy Configs called ");
    std::optional<Sqlite> pristine;
    std::vector<FeaturesConfig> rows;
    try {
        pristine.emplace(pristinePath(), Sqlite::Mode::ReadOnly);
        rows = Table<FeaturesConfig>(*pristine).select("order by type");
    } catch (const SqliteError& error) {
        reportFailure("GetFeaturesConfig", error);
        log::error("GetFeaturesConfig: {}", error.what());
    }
    try {
        Table<FeaturesConfig>(database).replaceAll(rows);
        // A file cut to zero bytes is a sound database of version 0, but one without milestones, which every offer
        // of the game reads.
        Table<MilestoneDef> milestones(database);
        if (pristine && !milestones.exists()) milestones.replaceAll(Table<MilestoneDef>(*pristine).select());
    } catch (const SqliteError& error) {
        log::debug("{}", error.what());
    }
}

/// The opening has usually added the column already; then the statement fails, which is only logged.
void addColumn(Sqlite& database, std::string_view table, std::string_view column, std::string_view type) {
    try {
        database.execute(fmt::format("Alter Table {} add column {} {}", table, column, type));
    } catch (const SqliteError& error) {
        log::debug("{}", error.what());
    }
}

}  // namespace

Sqlite open() {
    const std::string path = dataPath(Constants::DatabaseName);
    log::debug("File Path: {}", path);
    Sqlite::moveAsideIfDamaged(path);
    copyPackagedIfMissing(path);
    log::debug("New File Path: {}", pristinePath());
    copyPackagedIfMissing(pristinePath());

    Sqlite database(path);
    CreateTables(database);
    return database;
}

void upgrade(Sqlite& database) {
    try {
        const int existing = version(database);
        log::debug("ExistingDatabaseVersion:{}, NewDatabaseVersion:{}", existing, Constants::DatabaseVersion);
        if (existing >= Constants::DatabaseVersion) return;

        log::debug("Alter Tables called, upgrade db for new version");
        if (existing <= lastVersionWithoutShuffleAndSwap) {
            for (const char* column : {"shuf", "swap"}) {
                addColumn(database, "UserProfile", column, "VARCHAR");
                database.execute(fmt::format("update UserProfile set {} = 0", column));
            }
        }
        copyPristineRows(database);
        database.script("PRAGMA user_version=" + std::to_string(Constants::DatabaseVersion));
    } catch (const SqliteError& error) {
        // The version or a column's setting could not be written, so the next start runs the upgrade again.
        log::debug("{}", error.what());
    }
}

int version(Sqlite& database) {
    return static_cast<int>(asInteger(database.query("PRAGMA user_version").at(0).at(0)));
}

std::string pristinePath() {
    return dataPath(globals().AppVersion + ".sqlite");
}

}  // namespace solvary::database_files
