/*
 * Wraps the JSON library's parser and writer, so that its parse errors reach callers as JsonError.
 */
#include "foundation/records/JsonText.h"

#include <nlohmann/json.hpp>

#include "foundation/records/RecordJson.h"

namespace solvary {

using Json = nlohmann::ordered_json;

Json parseJson(std::string_view text) {
    constexpr int maxDepth = 32;
    // Runs during parsing, so a text nested too deeply is given up there and not built first.
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > maxDepth) throw JsonError("The JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string compactJson(const Json& json) {
    // Indent -1 keeps everything on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace solvary
