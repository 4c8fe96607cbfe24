/*
 * Makes a saved game around a given highest block, filling part of the board at random from a
 * window of block values.
 */
#include "shell/rules/StarterBoard.h"

#include <algorithm>

#include "platform/Random.h"

namespace solvary {

SavedGame starterBoard(int highestExp, Random& random) {
    constexpr int tileCount = 44;
    constexpr int filledTiles = 15;
    constexpr int windowTrailsBy = 6;
    constexpr int windowSpan = 4;

    SavedGame game;
    game.maxBlockExp = highestExp;
    // A highest block of 10 gives a window from 4 to 8; from 7 down, the lower end stays at 1.
    game.winMin = std::max(1, highestExp - windowTrailsBy);
    game.winMax = game.winMin + windowSpan;
    game.newBlockExp1 = game.winMin;
    game.newBlockExp2 = game.winMin + 1;
    game.blocksList.resize(tileCount);
    game.blocksList[0] = highestExp;
    for (int tile = 1; tile < filledTiles; ++tile) game.blocksList[tile] = random.range(game.winMin, game.winMax);
    return game;
}

}  // namespace solvary
