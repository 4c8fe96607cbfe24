#pragma once

namespace solvary {

/// Throws the game in progress away, reports its end and loads the active scene afresh.
void resetGame(int playTime);

}  // namespace solvary
