#include "foundation/database/DatabaseManager.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "foundation/database/DatabaseFiles.h"
#include "foundation/database/Table.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/Utillites.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StackTrace.h"

namespace solvary {
namespace {

void fillMissingDates(UserProfile& profile) {
    if (profile.adFreeExpiryDt.empty()) {
        profile.adFreeSubType = 0;
        profile.adFreeExpiryDt = Constants::DefaultDate;
    }
    if (profile.lastDRAvailedDT.empty()) {
        profile.drCount = 0;
        profile.lastDRAvailedID = Constants::DefaultDayNumber;
        profile.lastDRAvailedDT = Constants::DefaultDateTime;
    }
}

/// What is kept is about the installation, or stops a one-time reward from being earned again by logging out.
void forgetPlayerPreferences() {
    Preferences& store = prefs();
    std::vector<std::pair<const char*, int>> numbers{{"PrivacyDone", Constants::Success}};
    for (const char* key : {"FBRewardReceived", "RewardShareDone", "isReview", "TutorialState", "installVersion"}) {
        numbers.emplace_back(key, store.getInt(key));
    }
    if (const int shared = store.getInt(UIGlobals::shareRewardKey); shared > 0)
        numbers.emplace_back(UIGlobals::shareRewardKey, shared);
    if (store.hasKey("FirstPushDone")) numbers.emplace_back("FirstPushDone", Constants::Success);
    const std::string pushRegistered = store.getString("isAPNSRegistered");
    const DateTime installed = store.getDate("installDt", now());
    Utillites::loadSettings();

    store.deleteAll();
    for (const auto& [key, number] : numbers) store.setInt(key, number);
    store.setString("isFirstLaunch", "No");
    store.setString("isAPNSRegistered", pushRegistered);
    store.setDate("installDt", installed);
    Utillites::saveSettings();  // Last, because it writes the store to disk.
}

void checkAndSetMajorChangeInUserProfile(const UserProfile& upOld, const UserProfile& upNew) {
    if (isMajorChange(upOld, upNew)) globals().isMajorChangeInUserProfile = true;
}

}  // namespace

DatabaseManager::DatabaseManager() : dbConn(database_files::open()) {}

void DatabaseManager::UpgradeDB() {
    database_files::upgrade(dbConn);
}

int DatabaseManager::GetDatabaseVersion() {
    return database_files::version(dbConn);
}

void DatabaseManager::transaction(const std::function<void()>& writes) {
    Globals& state = globals();
    const std::tuple before(state.userProfile, state.bnr, state.ints, state.rv);
    try {
        dbConn.transaction(writes);
    } catch (...) {
        std::tie(state.userProfile, state.bnr, state.ints, state.rv) = before;
        profileBehind = true;
        throw;
    }
}

bool tryToStore(std::string_view context, const std::function<void()>& writes) {
    try {
        writes();
        return true;
    } catch (const SqliteError& error) {
        log::error("{}: {}", context, error.what());
        reportFailure(context, error);
        return false;
    }
}

std::optional<UserProfile> DatabaseManager::GetUserProfile() {
    return Table<UserProfile>(dbConn).first("order by rowid");
}

void DatabaseManager::SaveUserProfile(UserProfile profile) {
    Globals& state = globals();
    profile.bnr += state.bnr;
    profile.ints += state.ints;
    profile.rv += state.rv;
    fillMissingDates(profile);

    const std::optional<UserProfile> before = GetUserProfile();
    UpdateUserProfile(profile);
    state.bnr = state.ints = state.rv = 0;
    if (before) {
        checkAndSetMajorChangeInUserProfile(*before, state.userProfile);
    } else {
        state.isMajorChangeInUserProfile = true;
    }
}

void DatabaseManager::UpdateUserProfile(const UserProfile& profile) {
    profileBehind = true;
    Table<UserProfile>(dbConn).store(profile);
    profileBehind = false;
    globals().userProfile = GetUserProfile().value();
}

bool DatabaseManager::SyncUserDetailAsPerCloudProfile(const UserProfile& profile) {
    try {
        transaction([&] {
            Table<UserProfile>(dbConn).clear();
            SaveUserProfile(profile);
        });
    } catch (const std::exception& error) {
        log::error("{}\n{}", error.what(), stackTrace());
        return false;
    }
    log::warn("Sync User details: tables deleted: Setting levels to default");
    return true;
}

void DatabaseManager::fillFeatureCache() {
    globals().fc =
        Table<FeaturesConfig>(dbConn).select("where minVersion <= ? order by type", {globals().AppVersionNumeric});
}

std::optional<FeaturesConfig> DatabaseManager::GetFeaturesConfig(int type) {
    const std::vector<FeaturesConfig>& cache = globals().fc;
    try {
        if (cache.empty()) fillFeatureCache();
    } catch (const std::exception& error) {
        reportFailure("GetFeaturesConfig " + std::to_string(type), error);
    }
    const auto found = std::ranges::find(cache, type, &FeaturesConfig::type);
    if (found == cache.end()) return std::nullopt;
    return *found;
}

void DatabaseManager::SaveFeaturesConfig(const FeaturesConfig& row) {
    SaveFeaturesConfigs({row});
}

void DatabaseManager::SaveFeaturesConfigs(const std::vector<FeaturesConfig>& rows) {
    if (rows.empty()) return;
    // The line names the row whose store failed, or the last one when the cache could not be filled after them.
    int type = rows.front().type;
    try {
        dbConn.transaction([&] {
            Table<FeaturesConfig> table(dbConn);
            for (const FeaturesConfig& row : rows) {
                type = row.type;
                table.store(row);
            }
        });
        fillFeatureCache();
    } catch (const std::exception& error) {
        reportFailure("SaveFeaturesConfig " + std::to_string(type), error);
    }
}

std::optional<MilestoneDef> DatabaseManager::GetMileStoneDefById(int exp) {
    return Table<MilestoneDef>(dbConn).first("where status > 0 and blockExp = ?", {exp});
}

std::optional<MilestoneDef> DatabaseManager::GetSecondLastMileStoneDefById(int exp) {
    return Table<MilestoneDef>(dbConn).first("where blockExp = ?", {exp});
}

std::optional<MilestoneDef> DatabaseManager::GetNextMileStoneDef(int exp) {
    return Table<MilestoneDef>(dbConn).first("where status > 0 and blockExp > ? order by blockExp", {exp});
}

void DatabaseManager::SaveMileStone(const MilestoneDef& row) {
    Table<MilestoneDef>(dbConn).store(row);
}

void DatabaseManager::UnlockNextMileStone(int exp) {
    dbConn.execute("update MilestoneDef set offers = 1, availed = 1 where blockExp = ? + 1", {exp});
}

void DatabaseManager::ResetMilestones() {
    dbConn.execute("update MilestoneDef set offers = 0, availed = 0");
}

void DatabaseManager::SaveSqlsDef(const SqlsDef& row) {
    Table<SqlsDef>(dbConn).store(row);
}

std::optional<SqlsDef> DatabaseManager::GetSqlsWithMaxTs() {
    return Table<SqlsDef>(dbConn).first("where updatedAt <= ? order by updatedAt desc",
                                        {(now() + TimeSpan::days(1)).toString()});
}

void DatabaseManager::CleanLocalDataBaseOnFBLogin() {
    dbConn.execute("update FeaturesConfig set dt = '0001-01-01 00:00:00'");
    prefs().deleteKey("isUserDailyRewardSyncedToLocalFirstTime");
}

void DatabaseManager::CleanLocalDataBaseOnFBLogout() {
    // The database goes first: if that fails, the player still has both profile and preferences.
    dbConn.transaction([this] {
        Table<UserProfile>(dbConn).clear();
        ResetMilestones();
        Table<DailyRewardDef>(dbConn).clear();
    });
    forgetPlayerPreferences();
}

void DatabaseManager::cleanUpDB() {
    dbConn.transaction([this] {
        Table<DailyRewardDef>(dbConn).replaceAll({});
        Table<UserProfile>(dbConn).replaceAll({});
        dbConn.script(R"(
            delete from FeaturesConfig where type >= 201600 or os = 'ios';
            update FeaturesConfig set dt = '0';
            update MilestoneDef
            set offers = 0, availed = 0, status = 100, reward = 30 + position, duCost = 250 + 10 * position
            from (select blockExp as id, row_number() over (order by blockExp) - 1 as position from MilestoneDef)
            where blockExp = id;)");
    });
    globals().fc.clear();
    std::remove(database_files::pristinePath().c_str());
}

}  // namespace solvary
