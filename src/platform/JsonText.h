#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace solvary {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class JsonComments { Refused, Ignored };

/// Parses text from anywhere: files, servers, other players' documents. Throws JsonError, also for nesting deep
/// enough to exhaust the stack later, when the value is written out or compared.
nlohmann::ordered_json parseJson(std::string_view text, JsonComments comments = JsonComments::Refused);

/// The same, but a text that cannot be read is null.
nlohmann::ordered_json parseJsonOrNull(std::string_view text);

/// Never throws: broken UTF-8, say in a player's name, is replaced.
std::string compactJson(const nlohmann::ordered_json& json);

}  // namespace solvary
