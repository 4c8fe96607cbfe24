#pragma once

#include <string>

namespace solvary {

/// The link that opens the mail composer with the player's feedback; empty while no support address is set.
std::string feedbackMailLink(const std::string& feedback);

}  // namespace solvary
