#pragma once

#include "platform/hosted/ParseClient.h"
#include "platform/services/DocumentBackend.h"

namespace solvary {

/// Documents as the objects of a Parse Server: a collection is a class, and an id is the object's id.
class HostedDocuments : public DocumentBackend {
public:
    explicit HostedDocuments(ParseClient client) : client(std::move(client)) {}

    void set(const std::string& collection, const std::string& id, const Document& document) override;
    std::optional<Document> get(const std::string& collection, const std::string& id) override;
    void remove(const std::string& collection, const std::string& id) override;
    std::vector<Document> query(const DocumentQuery& query) override;
    std::int64_t count(const DocumentQuery& query) override;

private:
    static std::string classPath(const std::string& collection);
    static std::string objectPath(const std::string& collection, const std::string& id);
    static std::string searchPath(const DocumentQuery& query, const std::string& requiredField);

    ParseClient client;
};

}  // namespace solvary
