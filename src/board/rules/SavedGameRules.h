#pragma once

#include "foundation/records/SavedGame.h"

namespace solvary {

/// What a saved game holds in place of a dock block that is not there.
inline constexpr int noBlock = -1;

/// Whether every block, piece and window value is an exponent, so that the game can be put on the board.
bool isPlayable(const SavedGame& game);

}  // namespace solvary
