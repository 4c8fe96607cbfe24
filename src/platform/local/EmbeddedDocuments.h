#pragma once

#include "platform/Sqlite.h"
#include "platform/services/DocumentBackend.h"

namespace solvary {

/// JSON documents in a SQLite file, which several running installs may share.
class EmbeddedDocuments : public DocumentBackend {
public:
    /// The file is opened on first use, so that neither a slow disk nor a bad path holds up the start.
    explicit EmbeddedDocuments(std::string path) : path(std::move(path)) {}

    void set(const std::string& collection, const std::string& id, const Document& document) override;
    std::optional<Document> get(const std::string& collection, const std::string& id) override;
    void remove(const std::string& collection, const std::string& id) override;
    std::vector<Document> query(const DocumentQuery& query) override;
    std::int64_t count(const DocumentQuery& query) override;

    /// Makes the writes of `body` one commit, for loading many documents at once.
    void inOneCommit(const std::function<void()>& body);

private:
    Sqlite& database();
    static std::string field(const std::string& name);
    static std::string selection(const DocumentQuery& query, SqlRow& parameters);

    std::string path;
    std::optional<Sqlite> connection;
};

}  // namespace solvary
