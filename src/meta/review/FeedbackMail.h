#pragma once

#include <string>

namespace solvary {

/// The link that opens the mail composer with the player's feedback, addressed to the support address.
std::string feedbackMailLink(const std::string& feedback);

}  // namespace solvary
