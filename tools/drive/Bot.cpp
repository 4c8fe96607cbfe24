/*
 * Plays the game by looking straight into its state but acting through the driver's gestures.
 * `play` alternates between `settle`, which waits and closes what covers the board, and
 * `dropPiece`, which carries out what `chooseMove` picked. That tries the open tiles under each
 * turn of the piece and scores the board that would result, with a little chance from the seeded
 * `random` to part moves of like worth.
 */
#include "drive/Bot.h"

#include <algorithm>

#include "board/GameCore.h"
#include "board/rules/DockRules.h"
#include "board/rules/MergeRules.h"
#include "drive/Driver.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {
namespace {

constexpr double glanceSeconds = 0.1;
constexpr double screenSeconds = 0.5;
constexpr double turnSeconds = 0.16;
// 600 glances of 0.1 s give the board a minute, plus the waits for screens to close, before
// `settle` throws.
constexpr int mostGlances = 600;

GameCore& core() {
    return GameCore::instance();
}

bool isAtRest() {
    return core().cycle.isIdle() && core().gate.inputsEnabled() && core().newPieces.block1();
}

/// The open tile on which the piece's second block would land.
std::optional<int> partnerOf(const HexBoard& board, int tile, int slot) {
    // isValidPos cannot tell the row above from the row below.
    const float firstAboveMiddle = slotPosition(slot, board.distanceBwBlocks, board.blockSize, board.scale().x).y;
    for (const int other : board.shape.neighboursOf(tile)) {
        const float tileAboveOther = board.tile(tile).position().y - board.tile(other).position().y;
        // A product of zero or more means the same side or the same row: if the first block sits
        // above the middle, its tile must not lie below the other. 0.5 x -1 is refused.
        const bool fits = firstAboveMiddle * tileAboveOther >= 0 &&
                          isValidPos(slot, board.shape.cellOf(tile), board.shape.cellOf(other));
        if (fits && board.isOpen(board.tile(other))) return other;
    }
    return std::nullopt;
}

}  // namespace

// `settle` comes before the count is checked, so the board is at rest, or the game over, after the
// last move too.
int Bot::play(int maxMoves) {
    int moves = 0;
    while (settle() && moves < maxMoves && dropPiece()) ++moves;
    return moves;
}

bool Bot::settle() {
    for (int glance = 0; glance < mostGlances; ++glance) {
        if (core().cycle.gameOver) return false;
        if (!clearTheWay() && isAtRest()) {
            if (whenSettled) whenSettled();
            return true;
        }
        driver.wait(glanceSeconds);
    }
    throw std::runtime_error("the board does not come to rest: " + driver.state().dump());
}

// True when something was, or still is, in the way, so `settle` must look again; false when no
// tutorial runs and a press on the new pieces would reach them.
bool Bot::clearTheWay() {
    const auto reaches = [](const Node& node) { return stage().input().pressTarget(node.worldPosition()) == &node; };
    const bool covered = screens().stackCount() > 0;
    if (!covered && !core().isTutorialRunning() && reaches(core().newPieces)) return false;

    for (const char* button : {"onBtnSkipClick", "onStartScreenTap"}) {
        if (driver.run(std::string("tap ") + button)["ok"] == true) return true;
    }
    if (covered || core().powerUps.isPowerUpActive()) {
        driver.finger.back();
        driver.wait(screenSeconds);
    }
    return true;
}

bool Bot::dropPiece() {
    const auto move = chooseMove();
    if (!move) return false;
    for (int turn = 0; turn < move->turns; ++turn) {
        driver.run("tap-dock");
        driver.wait(turnSeconds);
    }
    driver.run("drop " + std::to_string(move->tile));
    return true;
}

std::optional<Bot::Move> Bot::chooseMove() {
    const HexBoard& board = core().board;
    const NewPieces& piece = core().newPieces;
    if (!piece.block1()) return std::nullopt;

    std::optional<Move> best;
    int bestWorth = 0;
    const TileValues before = board.values();
    // A single block has no partner to swing round, so one round will do.
    for (int turns = 0; turns < (piece.block2() ? slotCount : 1); ++turns) {
        for (int tile = 0; tile < board.shape.tileCount(); ++tile) {
            if (!board.isOpen(board.tile(tile))) continue;
            TileValues after = before;
            after[tile] = piece.block1()->ValueExp;
            // At most 10, less than the 30 or 100 that one neighbour adds in `worthOf`, so it
            // cannot outweigh a merge. For a careless bot it decides alone.
            int worth = random.range(0, 10);
            if (piece.block2()) {
                const auto partner = partnerOf(board, tile, (piece.block1PosIndex() + turns) % slotCount);
                if (!partner) continue;
                after[*partner] = piece.block2()->ValueExp;
                worth += worthOf(board.shape, after, *partner);
            }
            worth += worthOf(board.shape, after, tile);
            if (best && worth <= bestWorth) continue;
            best = Move{tile, turns};
            bestWorth = worth;
        }
    }
    return best;
}

// Two equal blocks and one neighbour a step higher make 100 x 2 + 30 = 230.
int Bot::worthOf(const BoardShape& shape, const TileValues& values, int tile) const {
    if (style == Style::Careless) return 0;
    const auto isOneHigher = [&](int other) { return values[other] == values[tile] + 1; };
    const auto equals = std::ssize(getSameExpAdjacentBlocks(shape, values, tile));
    return static_cast<int>(100 * equals + 30 * std::ranges::count_if(shape.neighboursOf(tile), isOneHigher));
}

}  // namespace solvary
