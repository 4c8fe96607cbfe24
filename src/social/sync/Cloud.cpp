/*
 * Hands out the Firestore database and builds queries whose filters must match together; an empty
 * map adds no filter.
 */
#include "social/sync/Cloud.h"

#include "services/suite/FirebaseManager.h"

namespace solvary {

DocumentStore* cloudDatabase() {
    return FirebaseManager::firestore();
}

DocumentQuery CreateQueryRestore(std::string collection, const std::map<std::string, std::string>& whereEqual) {
    DocumentQuery query{.collection = std::move(collection)};
    for (const auto& [field, value] : whereEqual) query.filters.push_back({field, DocumentQuery::Test::Equal, value});
    return query;
}

}  // namespace solvary
