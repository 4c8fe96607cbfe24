#include "board/rules/SavedGameRules.h"

#include <algorithm>

#include "board/rules/ExponentWindow.h"

namespace solvary {

bool isPlayable(const SavedGame& game) {
    // A block, a piece or a window of a value that is no exponent could not be drawn, and a block of 0 would
    // vanish at the next save.
    const auto fitsTile = [](int exp) { return exp == 0 || isBlockExp(exp); };
    const auto fitsDock = [](int exp) { return exp == noBlock || isBlockExp(exp); };
    return isBlockExp(game.winMin) && isBlockExp(game.winMax) && isBlockExp(game.maxBlockExp) &&
           fitsDock(game.newBlockExp1) && fitsDock(game.newBlockExp2) && std::ranges::all_of(game.blocksList, fitsTile);
}

}  // namespace solvary
