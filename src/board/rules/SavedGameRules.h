#pragma once

#include "foundation/records/SavedGame.h"

namespace solvary {

/// What a saved game holds in place of a dock block that is not there.
inline constexpr int noBlock = -1;

/// Whether the blocks, the window and the dock are ones that a game can have.
bool isPlayable(const SavedGame& game);

}  // namespace solvary
