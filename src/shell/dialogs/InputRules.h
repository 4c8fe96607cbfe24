#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solvary {

/// What to tell the player about a text that breaks the limits or is one of the refused values; else nothing.
/// Blanks are not counted.
std::optional<std::string> inputError(const std::string& input, int minCharLimit, int maxCharLimit,
                                      const std::vector<std::string>& invalidVals);

}  // namespace solvary
