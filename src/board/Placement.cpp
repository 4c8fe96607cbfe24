/*
 * Finds the open tiles under a hovering piece and puts released blocks on them. Checking changes
 * nothing on the board, so it can run during a drag as well as at the drop.
 */
#include "board/Placement.h"

#include "board/ports/Tutorial.h"
#include "board/rules/DockRules.h"
#include "board/views/HexBoard.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float settleSeconds = 0.1f;

BoardTile* openTileUnder(const HexBoard& board, const Block& block) {
    BoardTile* tile = board.getNearestBoardTile(block.worldPosition());
    return tile && board.isOpen(*tile) ? tile : nullptr;
}

}  // namespace

std::vector<Landing> canPlaceBlock(const HexBoard& board, Block& block) {
    BoardTile* tile = openTileUnder(board, block);
    if (!tile || !Tutorial::instance().validatePos(block, tile->cell.row, tile->cell.col)) return {};
    return {{&block, tile}};
}

// A double piece lands whole or not at all. Only the first block is put to the tutorial; the
// second must hover over an open tile that fits the first one's tile and slot.
std::vector<Landing> canPlaceBlocks(const HexBoard& board, Block& block1, Block& block2, int block1PosIndex) {
    const auto first = canPlaceBlock(board, block1);
    BoardTile* second = openTileUnder(board, block2);
    if (first.empty() || !second || !isValidPos(block1PosIndex, first.front().tile->cell, second->cell)) return {};
    return {first.front(), {&block2, second}};
}

void placedBlock(HexBoard& board, const Landing& landing) {
    sounds().playBlockPlaceSfx();
    // The board holds the block from here on; only the movement onto the tile takes time.
    board.put(*landing.block, *landing.tile);
    landing.block->setName(HexBoard::cellName(landing.tile->cell));
    tween::move(*landing.block, landing.tile->position(), settleSeconds);
}

}  // namespace solvary
