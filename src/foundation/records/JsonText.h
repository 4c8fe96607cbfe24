#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace solvary {

/// Parses text from anywhere. Throws JsonError, also for nesting deep enough to exhaust the stack later.
nlohmann::ordered_json parseJson(std::string_view text);

/// Never throws: broken UTF-8, say in a player's name, is replaced.
std::string compactJson(const nlohmann::ordered_json& json);

}  // namespace solvary
