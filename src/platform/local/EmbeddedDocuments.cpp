#include "platform/local/EmbeddedDocuments.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/JsonText.h"

namespace solvary {
namespace {

// Ranking the last player reads a whole index, which takes far fewer system calls in large pages.
constexpr int pageBytes = 32768;

// A query uses one of these indexes only if it spells the field and the collection exactly as they are here.
// The rank indexes hold only the players who compete, as the leaderboards choose them: a query that names those very
// filters skips them, so that a count reads the index alone and no document.
constexpr const char* schema = R"sql(
    CREATE TABLE IF NOT EXISTS documents (
        collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, UNIQUE (id, collection));

    DROP INDEX IF EXISTS rank_global;
    DROP INDEX IF EXISTS rank_country;
    DROP INDEX IF EXISTS rank_league;
    CREATE INDEX IF NOT EXISTS competing_by_score ON documents (body ->> 'maxScore' DESC)
        WHERE collection = 'UserProfile' AND (body ->> 'hideMe') = -100
            AND (body ->> 'appVersion') >= 253 AND (body ->> 'appVersion') < '';
    CREATE INDEX IF NOT EXISTS competing_by_country ON documents (body ->> 'country', body ->> 'maxScore' DESC)
        WHERE collection = 'UserProfile' AND (body ->> 'hideMe') = -100
            AND (body ->> 'appVersion') >= 253 AND (body ->> 'appVersion') < '';
    CREATE INDEX IF NOT EXISTS competing_by_install ON documents (body ->> 'installDt', body ->> 'maxScore')
        WHERE collection = 'UserProfile' AND (body ->> 'hideMe') = -100
            AND (body ->> 'appVersion') >= 253 AND (body ->> 'appVersion') < '';

    CREATE INDEX IF NOT EXISTS profile_by_user ON documents (body ->> 'userId') WHERE collection = 'UserProfile';
    CREATE INDEX IF NOT EXISTS profile_by_email ON documents (body ->> 'emailId') WHERE collection = 'UserProfile';
    CREATE INDEX IF NOT EXISTS profile_by_facebook ON documents (body ->> 'facebookId') WHERE collection = 'UserProfile';
)sql";

/// SQLite orders every number below every text, so the empty text is the border between the two types. {0} is the
/// field and {1} the value.
const char* comparison(const DocumentQuery::Filter& filter) {
    const bool isText = std::holds_alternative<std::string>(filter.value);
    switch (filter.test) {
        case DocumentQuery::Test::Greater: return isText ? "{0} > {1}" : "{0} > {1} AND {0} < ''";
        case DocumentQuery::Test::AtLeast: return isText ? "{0} >= {1}" : "{0} >= {1} AND {0} < ''";
        case DocumentQuery::Test::AtMost: return isText ? "{0} <= {1} AND +{0} >= ''" : "{0} <= {1}";
        default: return "{0} = {1}";
    }
}

}  // namespace

Sqlite& EmbeddedDocuments::database() {
    if (!connection) {
        std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
        Sqlite opened(path, Sqlite::Mode::ReadWrite, pageBytes);
        opened.script(schema);
        connection = std::move(opened);
    }
    return *connection;
}

void EmbeddedDocuments::set(const std::string& collection, const std::string& id, const Document& document) {
    const auto object = parseJson(document);
    if (!object.is_object()) throw std::invalid_argument("A document must be a JSON object");
    database().execute("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)",
                       {checkedName(collection), id, object.dump()});
}

std::optional<Document> EmbeddedDocuments::get(const std::string& collection, const std::string& id) {
    const auto rows =
        database().query("SELECT body FROM documents WHERE collection = ? AND id = ?", {checkedName(collection), id});
    if (rows.empty()) return std::nullopt;
    return asText(rows[0][0]);
}

void EmbeddedDocuments::remove(const std::string& collection, const std::string& id) {
    database().execute("DELETE FROM documents WHERE collection = ? AND id = ?", {checkedName(collection), id});
}

std::vector<Document> EmbeddedDocuments::query(const DocumentQuery& query) {
    SqlRow parameters;
    std::string rowIds = "SELECT rowid " + selection(query, parameters);
    std::string order;
    if (!query.descendingBy.empty()) {
        rowIds += fmt::format(" AND +{} IS NOT NULL", field(query.descendingBy));
        order = fmt::format("ORDER BY {} DESC", field(query.descendingBy));
    }

    std::string answer = "body";
    if (!query.keys.empty()) {
        answer = "json_object(";
        for (const std::string& key : query.keys) {
            answer += fmt::format("{}'{}', body -> '{}'", answer.back() == '(' ? "" : ", ", checkedName(key), key);
        }
        answer += ")";
    }
    // The winners are picked from an index alone; only then are their documents read.
    const auto sql = fmt::format("SELECT {0} FROM documents WHERE rowid IN ({1} {2} LIMIT {3}) {2}", answer, rowIds,
                                 order, query.limit);
    std::vector<Document> documents;
    for (const SqlRow& row : database().query(sql, parameters)) documents.push_back(asText(row[0]));
    return documents;
}

std::int64_t EmbeddedDocuments::count(const DocumentQuery& query) {
    SqlRow parameters;
    const auto sql = "SELECT count(*) " + selection(query, parameters);
    return asInteger(database().query(sql, parameters)[0][0]);
}

void EmbeddedDocuments::inOneCommit(const std::function<void()>& body) {
    // Room for the indexes, in KiB, or each insert would write pages out and read them back.
    database().script("PRAGMA cache_size = -1000000");
    database().transaction(body);
}

std::string EmbeddedDocuments::field(const std::string& name) {
    return fmt::format("(body ->> '{}')", checkedName(name));
}

std::string EmbeddedDocuments::selection(const DocumentQuery& query, SqlRow& parameters) {
    auto sql = fmt::format("FROM documents WHERE collection = '{}'", checkedName(query.collection));
    for (const auto& filter : query.filters) {
        // A text is bound. A number is written out, as only a query that spells a partial index's very numbers
        // can use that index; a formatted integer cannot change what the statement does.
        std::string value = "?";
        if (const auto* number = std::get_if<std::int64_t>(&filter.value)) {
            value = std::to_string(*number);
        } else {
            parameters.push_back(std::get<std::string>(filter.value));
        }
        sql += " AND " + fmt::format(fmt::runtime(comparison(filter)), field(filter.field), value);
    }
    return sql;
}

}  // namespace solvary
