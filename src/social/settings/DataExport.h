#pragma once

#include <string>

#include "foundation/records/UserProfile.h"

namespace solvary {

/// What the game knows about the player, as they get it when they ask.
std::string dataExport(const UserProfile& profile);

}  // namespace solvary
