#include "platform/JsonText.h"

#include <nlohmann/json.hpp>

namespace solvary {

using Json = nlohmann::ordered_json;

Json parseJson(std::string_view text, JsonComments comments) {
    constexpr int maxDepth = 32;
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > maxDepth) throw JsonError("The JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, /*allow_exceptions=*/true, comments == JsonComments::Ignored);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

Json parseJsonOrNull(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::string compactJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace solvary
