#include "board/rules/SavedGameRules.h"

#include <algorithm>

#include "board/rules/ComplexityManager.h"
#include "board/rules/ExponentWindow.h"

namespace solvary {

bool isPlayable(const SavedGame& game) {
    const auto fitsTile = [](int exp) { return exp == 0 || isBlockExp(exp); };
    const auto fitsDock = [](int exp) { return exp == noBlock || isBlockExp(exp); };
    const bool windowFits = isBlockExp(game.winMin) && isBlockExp(game.winMax) && game.winMin <= game.maxBlockExp &&
                            ExponentWindow{game.winMin, game.winMax}.winSize() == ComplexityManager::getWinSize();
    return windowFits && isBlockExp(game.maxBlockExp) && fitsDock(game.newBlockExp1) && fitsDock(game.newBlockExp2) &&
           std::ranges::all_of(game.blocksList, fitsTile);
}

}  // namespace solvary
