/*
 * Flattens nested JSON objects into one map from dotted paths to lists of texts, which text and
 * list then look up. Merges share that map, so a later document replaces the paths it names and
 * leaves the others.
 */
#include "platform/AppSettings.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace solvary {
namespace {

using Json = nlohmann::ordered_json;
using Values = std::map<std::string, std::vector<std::string>, std::less<>>;

// An object {"a": {"b": [1, "x"]}} ends up as path a.b with the texts 1 and x.
void flatten(const Json& value, const std::string& path, Values& values) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) flatten(member, path.empty() ? key : path + '.' + key, values);
        return;
    }
    auto& texts = values[path];
    // Without this a second merge would append to the earlier list. Null leaves an empty list,
    // which text reads as unset.
    texts.clear();
    // Iterating visits a single value once and null never.
    for (const auto& item : value) texts.push_back(item.is_string() ? item.get<std::string>() : item.dump());
}

}  // namespace

void AppSettings::merge(std::string_view json) {
    const Json document = parseJson(json, JsonComments::Ignored);
    if (!document.is_object()) throw std::runtime_error("the settings are not a JSON object");
    flatten(document, "", values);
}

std::string AppSettings::text(std::string_view path) const {
    const auto found = values.find(path);
    return found == values.end() || found->second.empty() ? std::string() : found->second.front();
}

std::vector<std::string> AppSettings::list(std::string_view path) const {
    const auto found = values.find(path);
    return found == values.end() ? std::vector<std::string>() : found->second;
}

}  // namespace solvary
