/*
 * Fills the board with known blocks, prints it to the debug log and puts the block pools under
 * load. The layout routines work on the live board of the core they are given and replace what
 * stands there. setTestBoard leads to TestCase_HighValueBlocks, and each of them waits through a
 * tween, so both return before the blocks appear and the core must still exist when the callbacks
 * run.
 */
#include "devtools/BoardTestRoutines.h"

#include <functional>
#include <queue>

#include "board/GameCore.h"
#include "board/views/Block.h"
#include "board/views/BlockPool.h"
#include "board/views/BoardTile.h"
#include "board/views/HexBoard.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Globals.h"
#include "platform/Log.h"
#include "platform/engine/Tween.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {

namespace board_test {
namespace {

constexpr float pauseSeconds = 2;

// Each number stands between a tab and a comma, and each row has its own line: {{1, 2}} gives a
// line "[", a line with 1 and 2, and a line "]".
std::string matrixText(const std::vector<std::vector<int>>& matrix) {
    std::string lines = "[\r\n";
    for (const auto& row : matrix) {
        lines += "[ ";
        for (const int value : row) lines += fmt::format("\t{},", value);
        lines += " ]\r\n";
    }
    return lines + "]\r\n";
}

}  // namespace

void displayBlocksList(const std::vector<Block*>& list) {
    std::string line;
    for (const Block* block : list) line += fmt::format("[{}, {}], ", block->row, block->col);
    log::debug("{}", line);
}

void displayBlocksListValue(const std::vector<Block*>& list) {
    std::string line;
    for (const Block* block : list) line += fmt::format("{}, ", block->ValueExp);
    log::debug("{}", line);
}

void displayBlockMatrix(const GameCore& core) {
    // Cells start at 0 and keep it where no block stands. The at() calls throw if a block's row or
    // col lies outside the shape.
    std::vector matrix(core.board.shape.rows(), std::vector<int>(core.board.shape.cols()));
    for (const Block* block : core.board.blocks()) matrix.at(block->row).at(block->col) = block->ValueExp;
    log::debug("{}", matrixText(matrix));
}

void displayIntMatrix(const std::vector<std::vector<int>>& matrix, const std::string& name) {
    log::debug("{} = {}", name, matrixText(matrix));
}

void setRamdomTestBoard(GameCore& core) {
    int exp = 0;
    for (BoardTile* tile : core.board.boardTilesList()) {
        // The exponent rises only for a tile that gets a block, so the numbers have no gaps. The
        // last row keeps whatever it holds.
        if (tile->cell.row < core.board.shape.rows() - 1) core.board.spawn(*tile, ++exp);
    }
}

void setTestBoard(GameCore& core) {
    tween::after(core, pauseSeconds, [&core] { TestCase_HighValueBlocks(core); });
}

void TestCase_HighValueBlocks(GameCore& core) {
    // blocks() returns a list of its own, so emptying the tiles does not disturb this loop.
    for (Block* block : core.board.blocks()) core.board.returnBlockToPool(*block);
    tween::after(core, pauseSeconds, [&core] {
        core.generateBoard({1, 2, 1, 3, 5, 3, 3, 2, 1, 1, 3, 2, 4, 1, 3, 3, 3, 2, 3, 1, 3, 1,
                            2, 4, 2, 3, 2, 3, 3, 2, 1, 3, 1, 1, 2, 4, 1, 4, 4, 1, 2, 5, 4, 1});
        database().ResetMilestones();
    });
}

void saveTestGame() {
    ProfileWriter::instance().updateUserProfile(globals().userProfile, false);
    database().ResetMilestones();
}

void TestPools(GameCore& core) {
    constexpr int rounds = 1000;
    constexpr int blocksPerRound = 100;
    const auto exercise = [](const std::function<Block&()>& take, const std::function<void(Block&)>& give) {
        std::queue<Block*> taken;
        for (int round = 0; round < rounds; ++round) {
            // All 100 blocks are out before the first goes back, so the pool must supply 100
            // different ones at a time. Later rounds can reuse them.
            for (int i = 0; i < blocksPerRound; ++i) taken.push(&take());
            for (; !taken.empty(); taken.pop()) give(*taken.front());
        }
    };

    // The legacy pool's blocks go with it: they would give themselves back to a pool that is gone.
    Node& holder = core.add<Node>();
    {
        BlockPool legacy(holder, core.board.blockSize);
        // The written return type matters: without it the lambda would return a Block by value
        // instead of the pooled one.
        exercise([&legacy]() -> Block& { return legacy.GetFromPool(); },
                 [&legacy](Block& block) { legacy.ReturnToPool(block); });
    }
    holder.destroy();
    // These blocks are never put on a tile, so giving them back leaves the board's layout as it
    // is.
    exercise([&core]() -> Block& { return core.board.getBlockFromPool(); },
             [&core](Block& block) { core.board.returnBlockToPool(block); });
}

}  // namespace board_test

}  // namespace solvary
