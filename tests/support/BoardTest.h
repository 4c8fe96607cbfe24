#pragma once

#include <map>

#include "board/GameCore.h"
#include "foundation/records/SavedGame.h"
#include "support/GameTest.h"

namespace solvary {

/// Plays from a prepared position. The tiles of the normal board, top row first:
///
///     38  39  40  41  42  43
///       33  34  35  36  37
///     27  28  29  30  31  32
///       22  23  24  25  26
///     16  17  18  19  20  21
///       11  12  13  14  15
///      5   6   7   8   9  10
///        0   1   2   3   4
class BoardTest : public GameTest {
protected:
    /// Exponents by tile id.
    using Blocks = std::map<int, int>;

    static constexpr int startDiamonds = 1000;

    /// A game in the first window whose highest block is 7, so that low merges are no milestones.
    static SavedGame gameWith(const Blocks& blocks, int dock1, int dock2 = -1);
    /// Every tile is taken, and no two neighbours are equal.
    static SavedGame fullGame();

    /// At the home screen, stores that text as the saved game of a player who is past the tutorial.
    void store(const std::string& savedGame, int highestExp = 1);
    /// Goes from the home screen into the game and waits until it can be played.
    void enterGame();
    void playFrom(const SavedGame& position);

    static GameCore& core() { return GameCore::instance(); }
    static Blocks blocks();
    static std::vector<int> dock();
    static int score();
    static int diamonds();
    /// What the database holds.
    static SavedGame storedGame();
    /// The views show exactly the blocks of the board, each at rest on its tile.
    static void expectViewsAgree();
};

}  // namespace solvary
