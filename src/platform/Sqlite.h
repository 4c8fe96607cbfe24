#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace solvary {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

/// Read a value as SQLite would convert it; NULL gives 0 or the empty text.
std::int64_t asInteger(const SqlValue& value);
std::string asText(const SqlValue& value);

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The file is no sound database, as opposed to locked, full or unwritable.
    bool isDamage() const;

    int code;
};

/// One connection, for one thread at a time. Values enter statements only as bound parameters.
/// Every operation throws SqliteError.
class Sqlite {
public:
    enum class Mode { ReadWrite, ReadOnly };

    /// ReadWrite creates a missing file and makes every commit durable. The page size counts only for a new file.
    /// A link, a pipe or anything but a plain file in the place of the database or its journals is refused.
    explicit Sqlite(const std::string& path, Mode mode = Mode::ReadWrite, int pageBytes = 4096);
    Sqlite(Sqlite&&) noexcept;
    Sqlite& operator=(Sqlite&&) noexcept;
    ~Sqlite();

    /// If the file is there but is no sound database, renames it (and its journal), logs that and returns true.
    /// A file that is merely locked or unwritable, or no plain file, is left alone and the error is thrown.
    static bool moveAsideIfDamaged(const std::string& path);

    /// Runs one statement and returns the number of rows changed.
    int execute(std::string_view sql, const SqlRow& parameters = {});
    std::vector<SqlRow> query(std::string_view sql, const SqlRow& parameters = {});
    /// Runs several statements without parameters.
    void script(const std::string& sql);
    /// Commits what the body did, or rolls it back when the body or the commit throws. May be nested.
    void transaction(const std::function<void()>& body);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace solvary
