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

std::vector<Landing> canPlaceBlocks(const HexBoard& board, Block& block1, Block* block2, int block1PosIndex) {
    BoardTile* first = openTileUnder(board, block1);
    if (!first) return {};
    std::vector<Landing> landings{{&block1, first}};
    if (block2) {
        BoardTile* second = openTileUnder(board, *block2);
        if (!second || !isValidPos(block1PosIndex, first->cell, second->cell)) return {};
        landings.push_back({block2, second});
    }
    if (!Tutorial::instance().validatePos(block1, first->cell.row, first->cell.col)) return {};
    return landings;
}

void placedBlock(HexBoard& board, const Landing& landing) {
    sounds().playBlockPlaceSfx();
    board.put(*landing.block, *landing.tile);
    tween::move(*landing.block, landing.tile->position(), settleSeconds);
}

}  // namespace solvary
