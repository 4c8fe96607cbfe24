#pragma once

#include <vector>

namespace solvary {

class Block;
class BoardTile;
class HexBoard;

/// A block of the dock's piece and the tile that it hovers over.
struct Landing {
    Block* block;
    BoardTile* tile;
};

/// Where a single or a double piece would land if it were released now; empty when it cannot.
std::vector<Landing> canPlaceBlock(const HexBoard& board, Block& block);
std::vector<Landing> canPlaceBlocks(const HexBoard& board, Block& block1, Block& block2, int block1PosIndex);

/// Puts the block on its tile and lets it settle there.
void placedBlock(HexBoard& board, const Landing& landing);

}  // namespace solvary
