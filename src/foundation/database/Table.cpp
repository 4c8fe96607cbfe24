/*
 * Turns a record's list of fields, each a column name with a pointer into the record, into the SQL
 * for its table and runs it. The same list serves creating, writing and reading. Writing binds the
 * values behind the pointers as parameters, while reading selects the columns in list order and
 * then stores each result through the pointer at the same position. Table names, column names and
 * clauses are pasted into the statements, so they must come from the program itself.
 */
#include "foundation/database/Table.h"

#include <fmt/format.h>

#include <algorithm>

namespace solvary {
namespace {

/// Quoted, because some are SQL keywords: "delete", "desc".
void appendColumnName(std::string& sql, const Field& field) {
    sql.append(1, '"').append(field.name).append(1, '"');
}

void appendColumnDefinition(std::string& sql, const Field& field) {
    appendColumnName(sql, field);
    if (std::holds_alternative<int*>(field.value)) {
        sql += " integer";
    } else if (std::holds_alternative<std::int64_t*>(field.value)) {
        sql += " bigint";
    } else {
        sql += " varchar";
    }
}

/// Written in place: a profile has dozens of columns, and its statements are put together at every save.
std::string commaSeparated(const Fields& fields, const auto& append) {
    std::string list;
    list.reserve(fields.size() * 24);
    for (const Field& field : fields) {
        // The test looks at the text so far, not at a position, so append has to write something
        // for the first field.
        if (!list.empty()) list += ", ";
        append(list, field);
    }
    return list;
}

SqlValue sqlValue(const Field& field) {
    // Null comes first: such a field is bound as an SQL null whatever its pointer type. An int is
    // widened, as integers are bound with 64 bits.
    if (field.isNull()) return {};
    if (const auto* number = std::get_if<int*>(&field.value)) return std::int64_t{**number};
    if (const auto* number = std::get_if<std::int64_t*>(&field.value)) return **number;
    return *std::get<std::string*>(field.value);
}

}  // namespace

bool UntypedTable::exists() {
    // SQLite reports no columns for a missing table and has no tables without columns, so an empty
    // list means that there is none.
    return !columnNames().empty();
}

void UntypedTable::drop() {
    database.execute("drop table if exists " + name);
}

void UntypedTable::clear() {
    // Unlike drop, this fails when the table does not exist.
    database.execute("delete from " + name);
}

void UntypedTable::createColumns(const Fields& fields) {
    const std::vector<SqlRow> existing = columnNames();
    if (existing.empty()) {
        database.execute(fmt::format("create table {} ({}, primary key ({}))", name,
                                     commaSeparated(fields, appendColumnDefinition),
                                     commaSeparated({fields.front()}, appendColumnName)));
        return;
    }
    // SQLite adds one column per statement. If the table has id and score and the record has id,
    // score and best, one statement adds best, which is null in the old rows. Columns that the
    // record lacks stay, and a column whose field changed type keeps its old type.
    for (const Field& field : fields) {
        if (std::ranges::none_of(existing, [&](const SqlRow& column) { return asText(column[0]) == field.name; })) {
            std::string sql = "alter table " + name + " add column ";
            appendColumnDefinition(sql, field);
            database.execute(sql);
        }
    }
}

void UntypedTable::replaceRow(const Fields& fields) {
    SqlRow values;
    for (const Field& field : fields) values.push_back(sqlValue(field));
    // One placeholder per field: three fields give "?, ?, ?". The values above are in the same
    // order.
    const std::string slots = commaSeparated(fields, [](std::string& sql, const Field&) { sql += '?'; });
    // SQLite deletes the row with the same key and inserts a new one, so a column that the record
    // does not name loses its old value.
    database.execute(fmt::format("insert or replace into {} ({}) values ({})", name,
                                 commaSeparated(fields, appendColumnName), slots),
                     values);
}

std::vector<SqlRow> UntypedTable::selectRows(const Fields& fields, std::string_view clauses, const SqlRow& parameters) {
    // Qualified, because SQLite reads an unknown quoted column as a text instead of failing.
    const std::string columns = commaSeparated(fields, [](std::string& sql, const Field& field) {
        sql += "t.";
        appendColumnName(sql, field);
    });
    // The table is called t here, and clauses may use that name.
    return database.query(fmt::format("select {} from {} t {}", columns, name, clauses), parameters);
}

// Expects a row from selectRows with the same fields, because values are matched by position
// alone. A secret text is skipped, so the record keeps what it held before.
void UntypedTable::assign(const Fields& fields, const SqlRow& row) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const auto* number = std::get_if<int*>(&fields[i].value)) {
            **number = static_cast<int>(asInteger(row[i]));
        } else if (const auto* wide = std::get_if<std::int64_t*>(&fields[i].value)) {
            **wide = asInteger(row[i]);
        } else if (fields[i].kind != Field::Kind::Secret) {
            *std::get<std::string*>(fields[i].value) = asText(row[i]);
        }
    }
}

std::vector<SqlRow> UntypedTable::columnNames() {
    return database.query("select name from pragma_table_info(?)", {name});
}

}  // namespace solvary
