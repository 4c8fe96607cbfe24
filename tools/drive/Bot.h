#pragma once

#include <optional>

#include "board/rules/BoardShape.h"
#include "platform/Owner.h"
#include "platform/Random.h"

namespace solvary {

class Driver;

/// Plays the game scene with the driver's gestures. It skips the tutorial and declines every offer.
class Bot {
public:
    /// A careful bot seeks merges and lasts for hundreds of moves; a careless one drops anywhere and soon loses.
    enum class Style { Careful, Careless };

    Bot(Driver& driver, Style style, std::uint64_t seed = 1) : driver(driver), style(style), random(seed) {}

    /// Drops pieces until it has made that many moves or none is left, and answers how many it made.
    int play(int maxMoves);
    /// Waits until the board is at rest and can be played, closing what covers it. False at game over.
    /// Throws when the game hangs.
    bool settle();
    /// Turns and drops the piece, without waiting for anything. False when there is no piece or no place for it.
    bool dropPiece();

    /// Runs whenever `settle` has found the board at rest.
    Action whenSettled;

private:
    struct Move {
        int tile;
        int turns;
    };

    std::optional<Move> chooseMove();
    int worthOf(const BoardShape& shape, const TileValues& values, int tile) const;
    bool clearTheWay();

    Driver& driver;
    Style style;
    Random random;
};

}  // namespace solvary
