#pragma once

#include <string_view>

#include "board/rules/BoardShape.h"

/// What a developer can change about the board. These also work outside the game scene.
namespace solvary::dev_settings {

/// Stores a limit above 0, and gives it to the game in progress.
void dev_onWinUpdateLimitEntered(std::string_view limitStr);
/// "columns,rows" of one of the three shapes deletes the saved game and reloads the scene; all else is refused.
void dev_onBoardSizeEntered(std::string_view sizeStr);

/// What a new game scene uses: the developer's choice, or else the player's own.
int winUpdateLimit();
BoardShape boardShape();

}  // namespace solvary::dev_settings
