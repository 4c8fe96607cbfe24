/*
 * Wraps an SQLite connection: opening it, running statements with bound parameters, grouping them
 * in transactions and moving a damaged file out of the way. `execute` goes through `query`, which
 * borrows a prepared statement from the connection's cache, binds the parameters, steps through
 * the rows and rewinds the statement before it returns. SQLite's failures reach the caller as
 * SqliteError with their code.
 */
#include "platform/Sqlite.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/Files.h"
#include "platform/Log.h"

namespace solvary {
namespace {

constexpr int busyTimeoutMs = 2000;
constexpr std::size_t maxCachedStatements = 64;

struct Release {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, Release>;
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

/// Makes a cached statement ready for its next use, and lets go of its locks and parameters.
struct Rewind {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

int bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the parameters must
        // stay unchanged until `query` has rewound the statement.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        default:
            // Text and blobs are both read as raw bytes, so zero bytes inside them survive; a blob
            // of length zero comes back as a null pointer.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
}

/// The database and the journals that SQLite keeps beside it.
void refuseUnlessPlainFiles(const std::string& path) {
    try {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) files::refuseUnlessPlain(path + suffix);
    } catch (const std::runtime_error& error) {
        throw SqliteError(SQLITE_CANTOPEN, error.what());
    }
}

std::string unusedName(const std::string& path) {
    std::string name = path + ".damaged";
    // Tries x.damaged, x.damaged-2, x.damaged-3 and so on, so that an earlier rescued copy is not
    // overwritten.
    for (int copy = 2; files::exists(name); ++copy) name = fmt::format("{}.damaged-{}", path, copy);
    return name;
}

}  // namespace

std::int64_t asInteger(const SqlValue& value) {
    // Just inside the 64-bit range of about 9.22e18, because casting a double beyond that range is
    // undefined.
    constexpr double limit = 9.2e18;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* number = std::get_if<double>(&value)) {
        // The argument order matters for NaN: its comparisons are false, so `min` returns its
        // first argument, the limit, and the cast never sees NaN.
        return static_cast<std::int64_t>(std::max(-limit, std::min(limit, *number)));
    }
    // Reads the leading digits: "12abc" gives 12 and "abc" gives 0.
    if (const auto* text = std::get_if<std::string>(&value)) return std::strtoll(text->c_str(), nullptr, 10);
    return 0;
}

std::string asText(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

bool SqliteError::isDamage() const {
    // Extended codes keep the primary code in the low byte: 267, SQLITE_CORRUPT_VTAB, gives 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Sqlite::Connection {
    Database database;
    // Declared after the database, so the statements are finalized before it is closed.
    std::map<std::string, Statement, std::less<>> statements;

    void check(int code) const {
        if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(database.get()));
    }

    sqlite3_stmt* prepared(std::string_view sql) {
        if (const auto found = statements.find(sql); found != statements.end()) return found->second.get();
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        // The 65th distinct text empties the whole cache and finalizes what was in it. `query` is
        // done with its statement before it returns; a pointer kept any longer could dangle.
        if (statements.size() == maxCachedStatements) statements.clear();
        statements.emplace(sql, Statement(statement));
        return statement;
    }

    bool inTransaction() const { return sqlite3_get_autocommit(database.get()) == 0; }
};

Sqlite::Sqlite(const std::string& path, Mode mode, int pageBytes) : connection(std::make_unique<Connection>()) {
    refuseUnlessPlainFiles(path);
    const int flags = SQLITE_OPEN_NOFOLLOW |
                      (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    // Stored before the check, since SQLite usually hands out a handle even when opening fails,
    // and that must be closed too.
    connection->database.reset(database);
    if (code != SQLITE_OK) throw SqliteError(code, fmt::format("{}: {}", path, sqlite3_errstr(code)));
    sqlite3_busy_timeout(database, busyTimeoutMs);
    if (mode == Mode::ReadOnly) return;

    // When two connections make the same new file, SQLite refuses one of them at once instead of letting it wait.
    constexpr int retryMs = 10;
    // The page size has to come first: once the database is in WAL mode it can no longer be
    // changed.
    const auto setUp =
        fmt::format("PRAGMA page_size = {}; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", pageBytes);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs);
    int result = SQLITE_OK;
    while ((result = sqlite3_exec(database, setUp.c_str(), nullptr, nullptr, nullptr)) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < deadline) {
        sqlite3_sleep(retryMs);
    }
    connection->check(result);
}

Sqlite::Sqlite(Sqlite&&) noexcept = default;
Sqlite& Sqlite::operator=(Sqlite&&) noexcept = default;
Sqlite::~Sqlite() = default;

// Returns true only after a move. A missing file, a verdict of ok and a leftover rollback journal
// give false, while errors that do not point to damage, such as a lock, are thrown on with the
// path.
bool Sqlite::moveAsideIfDamaged(const std::string& path) {
    // Neither damaged nor the game's own, and so neither to be examined nor moved.
    refuseUnlessPlainFiles(path);
    if (!files::exists(path)) return false;
    std::string verdict;
    try {
        // Read-only, so that the examination cannot alter what it may be about to preserve.
        verdict = asText(Sqlite(path, Mode::ReadOnly).query("PRAGMA quick_check(1)").at(0).at(0));
    } catch (const SqliteError& error) {
        // A rollback journal left by a killed process is no damage: the next writer plays it back.
        if (error.code == SQLITE_READONLY && files::exists(path + "-journal")) return false;
        // The statement is ours and correct, so a plain error means a header or schema that SQLite cannot read.
        if (!error.isDamage() && error.code != SQLITE_ERROR) {
            throw SqliteError(error.code, fmt::format("{}: {}", path, error.what()));
        }
        verdict = error.what();
    }
    if (verdict == "ok") return false;

    // The journals go first: one left beside a fresh database would damage that too.
    const std::string aside = unusedName(path);
    // The moved journals keep their suffix behind the new name, x.damaged-wal for example, so
    // SQLite still finds them beside the moved database.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (files::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
    log::error("{} is damaged ({}); it was moved to {}", path, verdict, aside);
    return true;
}

int Sqlite::execute(std::string_view sql, const SqlRow& parameters) {
    query(sql, parameters);
    // Only INSERT, UPDATE and DELETE set this count; after other statements it is still that of an
    // earlier one.
    return sqlite3_changes(connection->database.get());
}

std::vector<SqlRow> Sqlite::query(std::string_view sql, const SqlRow& parameters) {
    const std::unique_ptr<sqlite3_stmt, Rewind> statement(connection->prepared(sql));
    int index = 0;
    // SQLite numbers parameters from 1; a value too many fails here, while a parameter without a
    // value stays null.
    for (const SqlValue& parameter : parameters) connection->check(bind(statement.get(), ++index, parameter));

    std::vector<SqlRow> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        const int count = sqlite3_column_count(statement.get());
        row.reserve(count);
        for (int i = 0; i < count; ++i) row.push_back(column(statement.get(), i));
    }
    if (code != SQLITE_DONE) connection->check(code);
    return rows;
}

void Sqlite::script(const std::string& sql) {
    connection->check(sqlite3_exec(connection->database.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Sqlite::transaction(const std::function<void()>& body) {
    const bool nested = connection->inTransaction();
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere fails the call before
    // the body has run. Inside an open transaction a savepoint is used instead, and a failure
    // undoes only the inner changes. The name can repeat at deeper levels, because SQLite picks
    // the latest savepoint of that name.
    execute(nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    try {
        body();
        execute(nested ? "RELEASE nested" : "COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself; the first error is the one worth reporting.
        sqlite3_exec(connection->database.get(), nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr,
                     nullptr, nullptr);
        throw;
    }
}

}  // namespace solvary
