/*
 * Turns the text of a JSON object into a flat map of texts. Anything that is no object or exceeds
 * the limits is refused as a whole, with the reason in the result.
 */
#include "platform/services/RemoteConfig.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace solvary {

RemoteConfig::Result RemoteConfig::parse(std::string_view json) {
    const auto object = parseJsonOrNull(json);
    if (!object.is_object()) return {Status::BadAnswer, {}, "it is no JSON object"};
    if (object.size() > mostKeys) return {Status::BadAnswer, {}, fmt::format("{} keys", object.size())};
    // Checked in a pass of its own, before any value is copied. Only arrays directly under a key
    // are measured; exactly `mostEntries` still passes.
    for (const auto& [key, value] : object.items()) {
        if (value.is_array() && value.size() > mostEntries) {
            return {Status::BadAnswer, {}, fmt::format("{} entries under {}", value.size(), key)};
        }
    }

    Result result{Status::Success, {}, {}};
    for (const auto& [key, value] : object.items()) {
        // A string is stored without its quotes, anything else as its JSON text: "on" gives on,
        // true gives true and [1, 2] gives [1,2].
        result.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return result;
}

}  // namespace solvary
