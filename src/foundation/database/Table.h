#pragma once

#include <optional>

#include "foundation/records/Field.h"
#include "platform/Sqlite.h"

namespace solvary {

/// A table without its record's type. The first field is the primary key.
class UntypedTable {
public:
    UntypedTable(Sqlite& database, std::string_view name) : database(database), name(name) {}

    bool exists();
    void drop();
    void clear();

protected:
    void createColumns(const Fields& fields);
    void replaceRow(const Fields& fields);
    std::vector<SqlRow> selectRows(const Fields& fields, std::string_view clauses, const SqlRow& parameters);
    static void assign(const Fields& fields, const SqlRow& row);

private:
    std::vector<SqlRow> columnNames();

    Sqlite& database;
    std::string name;
};

/// A passing view of the table that holds records of type R, a column per field.
template <Record R>
class Table : public UntypedTable {
public:
    explicit Table(Sqlite& database) : UntypedTable(database, R::table) {}

    /// Creates the table, or adds the columns that it lacks.
    void create() { createColumns(R().fields()); }

    void replaceAll(const std::vector<R>& records) {
        drop();
        create();
        for (const R& record : records) store(record);
    }

    /// Replaces the row with the same key, if any.
    void store(R record) { replaceRow(record.fields()); }

    /// `clauses` is fixed SQL such as "where type = ?"; values go into `parameters`.
    std::vector<R> select(std::string_view clauses = {}, const SqlRow& parameters = {}) {
        std::vector<R> records;
        for (const SqlRow& row : selectRows(R().fields(), clauses, parameters))
            assign(records.emplace_back().fields(), row);
        return records;
    }

    std::optional<R> first(std::string_view clauses = {}, const SqlRow& parameters = {}) {
        std::vector<R> records = select(std::string(clauses) + " limit 1", parameters);
        if (records.empty()) return std::nullopt;
        return std::move(records.front());
    }
};

}  // namespace solvary
