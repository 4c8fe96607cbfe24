#include "platform/hosted/HostedDocuments.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "platform/JsonText.h"

namespace solvary {
namespace {

using json = nlohmann::ordered_json;

// Parse Server's error codes.
constexpr int objectNotFound = 101;
constexpr int duplicateValue = 137;

/// The server's answer; nothing when it refused with the one error code that the caller expects.
std::optional<json> ask(const HttpRequest& request, std::optional<int> expectedError = {}) {
    const HttpResponse response = Http::instance().perform(request);
    if (response.status == 0) throw std::runtime_error("No answer from the server: " + response.error);

    json body = parseJsonOrNull(response.body);
    if (!body.is_object()) throw std::runtime_error(fmt::format("Unreadable answer, status {}", response.status));
    if (response.ok()) return body;
    if (expectedError && body["code"] == *expectedError) return std::nullopt;
    throw std::runtime_error(fmt::format("Refused with status {}: {}", response.status, body["error"].dump()));
}

json withoutBookkeeping(json object) {
    for (const char* key : {"objectId", "createdAt", "updatedAt", "ACL"}) object.erase(key);
    return object;
}

/// The fields asked for, or all of them but the server's bookkeeping.
json fieldsOf(const json& object, const std::vector<std::string>& keys) {
    if (keys.empty() || !object.is_object()) return withoutBookkeeping(object);
    json fields = json::object();
    for (const std::string& key : keys) {
        if (const auto found = object.find(key); found != object.end()) fields[key] = *found;
    }
    return fields;
}

json storable(const Document& document) {
    json object = parseJson(document);
    if (!object.is_object()) throw std::invalid_argument("A document must be a JSON object");
    // PostgreSQL cannot hold a NUL in a text, and one must not cost the player the whole profile.
    for (json& value : object) {
        if (value.is_string()) std::erase(value.get_ref<std::string&>(), '\0');
    }
    return withoutBookkeeping(std::move(object));
}

const char* operatorName(DocumentQuery::Test test) {
    switch (test) {
        case DocumentQuery::Test::Greater: return "$gt";
        case DocumentQuery::Test::AtLeast: return "$gte";
        case DocumentQuery::Test::AtMost: return "$lte";
        default: return "$eq";
    }
}

}  // namespace

void HostedDocuments::set(const std::string& collection, const std::string& id, const Document& document) {
    const json fields = storable(document);
    const std::string replacement = fields.dump();
    const std::string path = objectPath(collection, id);

    // The server clears whatever the update leaves out, in the same update: one request, and nothing that another
    // device wrote meanwhile is left beside what this one wrote. An update finds the object or fails, a creation
    // fails where one exists; another device may create or delete it in between, and then the other way applies.
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        HttpRequest update = client.request("PUT", path, replacement);
        update.headers.emplace_back("X-Parse-Cloud-Context", R"({"replace":true})");
        if (ask(update, objectNotFound)) return;

        json created = fields;
        created["objectId"] = id;
        if (ask(client.request("POST", classPath(collection), created.dump()), duplicateValue)) return;
    }
    throw std::runtime_error("The document could neither be created nor updated");
}

std::optional<Document> HostedDocuments::get(const std::string& collection, const std::string& id) {
    const auto object = ask(client.request("GET", objectPath(collection, id)), objectNotFound);
    if (!object) return std::nullopt;
    return withoutBookkeeping(*object).dump();
}

void HostedDocuments::remove(const std::string& collection, const std::string& id) {
    ask(client.request("DELETE", objectPath(collection, id)), objectNotFound);
}

std::vector<Document> HostedDocuments::query(const DocumentQuery& query) {
    // Objects without the ordering field would come first.
    auto path = fmt::format("{}&limit={}", searchPath(query, query.descendingBy), query.limit);
    if (!query.descendingBy.empty()) path += "&order=-" + query.descendingBy;
    if (!query.keys.empty()) {
        std::string keys;
        for (const std::string& key : query.keys) keys += (keys.empty() ? "" : ",") + checkedName(key);
        path += "&keys=" + keys;
    }

    const json answer = *ask(client.request("GET", path));
    const json& results = answer.at("results");
    // What was not asked for would only cost memory and time, and the cache would keep it.
    if (!results.is_array() || results.size() > static_cast<std::size_t>(std::max(query.limit, 0))) {
        throw std::runtime_error(fmt::format("Malformed answer: more than the {} documents asked for", query.limit));
    }
    std::vector<Document> documents;
    for (const json& object : results) documents.push_back(fieldsOf(object, query.keys).dump());
    return documents;
}

std::int64_t HostedDocuments::count(const DocumentQuery& query) {
    // Without any condition the server answers with an estimate.
    const auto path = searchPath(query, query.filters.empty() ? "objectId" : "") + "&count=1&limit=0";
    const json count = ask(client.request("GET", path))->at("count");
    // Whole numbers from 0 up are read as unsigned; anything else is no count.
    if (!count.is_number_unsigned()) throw std::runtime_error("Malformed answer: the count is " + count.dump());
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(count.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
}

std::string HostedDocuments::classPath(const std::string& collection) {
    return "classes/" + checkedName(collection);
}

std::string HostedDocuments::objectPath(const std::string& collection, const std::string& id) {
    // These would address the class or its parent instead of an object.
    if (id.empty() || id == "." || id == "..") throw std::invalid_argument("Not a document id: " + id);
    return classPath(collection) + "/" + urlEncoded(id);
}

std::string HostedDocuments::searchPath(const DocumentQuery& query, const std::string& requiredField) {
    json where = json::object();
    for (const auto& filter : query.filters) {
        where[checkedName(filter.field)][operatorName(filter.test)] =
            std::visit([](const auto& value) { return json(value); }, filter.value);
    }
    if (!requiredField.empty()) where[checkedName(requiredField)]["$exists"] = true;
    return classPath(query.collection) + "?where=" + urlEncoded(where.dump());
}

}  // namespace solvary
