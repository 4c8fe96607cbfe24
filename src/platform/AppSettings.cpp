#include "platform/AppSettings.h"

#include <nlohmann/json.hpp>

namespace solvary {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::vector<std::string>, std::less<>>;

constexpr int maxDepth = 16;

Json parseShallow(std::string_view json) {
    const auto refuseDeepNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) throw std::runtime_error("the settings are nested too deeply");
        return true;
    };
    return Json::parse(json, refuseDeepNesting, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void flatten(const Json& value, const std::string& path, Values& values) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) flatten(member, path.empty() ? key : path + '.' + key, values);
        return;
    }
    auto& texts = values[path];
    texts.clear();
    // Iterating visits a single value once and null never.
    for (const auto& item : value) texts.push_back(item.is_string() ? item.get<std::string>() : item.dump());
}

}  // namespace

void AppSettings::merge(std::string_view json) {
    const Json document = parseShallow(json);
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
