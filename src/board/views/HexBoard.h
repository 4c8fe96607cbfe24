#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/rules/BoardShape.h"
#include "board/views/Block.h"
#include "board/views/BoardTile.h"

namespace solvary {

/// The tiles, the blocks that stand on them, and the pool of blocks. Tiles, blocks and the two effect layers share
/// this node's coordinates, and the node is scaled as a whole to fit the screen.
class HexBoard : public Node {
public:
    explicit HexBoard(BoardShape boardShape);

    const BoardShape shape;
    /// The distance between neighbouring tiles, and the side of a tile's or a block's square.
    const float distanceBwBlocks;
    const float blockSize;

    /// A tap on a tile, or on the block that covers it.
    std::function<void(BoardTile&)> onTileTap;

    Node& effectsBelowBlocks() { return belowBlocks; }
    Node& effectsAboveBlocks() { return aboveBlocks; }

    // --- Tiles ---

    const std::vector<BoardTile*>& boardTilesList() const { return tiles; }
    BoardTile& tile(int id) const { return *tiles.at(id); }
    /// Null where the shape has no tile.
    BoardTile* tileAt(Cell cell) const;
    /// The tile that a block centred on that world position would land on, or null: the block's centre must be
    /// close to the tile's.
    BoardTile* getNearestBoardTile(Vec2 position) const;
    /// The tile whose square holds that world position, the nearest where squares overlap; null off the board.
    BoardTile* tileUnder(Vec2 position) const;
    /// Outlines the tile under the block, in the block's colour.
    void showTileBorder(const Block& block);
    void hideAllTileBorders();

    // --- What stands on them ---

    Block* blockOn(const BoardTile& tile) const { return blockMatrix[tile.id]; }
    Block* blockAt(Cell cell) const;
    /// The tile that holds this block; null for a block that is not on the board.
    BoardTile* tileOf(const Block& block) const;
    /// In tile order.
    std::vector<Block*> blocks() const;
    TileValues values() const;
    /// Locked tiles count as free.
    std::vector<int> getFreeTilesIds() const;
    /// Neither occupied nor locked.
    bool isOpen(const BoardTile& tile) const { return !blockOn(tile) && !tile.isLocked(); }
    bool isTwoBlockSpaceAvailable() const;
    /// Every tile holds a block or a lock, also one whose badge is still shrinking away.
    bool isFull() const;

    /// A new block, in place of any that the tile holds.
    Block& spawn(BoardTile& tile, int exp);
    /// One for every value that is not 0. The list may be shorter or longer than the board.
    std::vector<Block*> spawnAll(const TileValues& exponents);
    /// Records the block as standing on a free tile. Its view stays where it is: the caller moves it.
    void put(Block& block, BoardTile& tile);
    /// Exchanges what two tiles hold. Again the caller moves the views.
    void exchange(BoardTile& first, BoardTile& second);
    /// Empties the block's tile. The caller plays its exit, which must end in the pool.
    void takeOff(Block& block);

    Block& getBlockFromPool();
    /// Also empties its tile, when it has one.
    void returnBlockToPool(Block& block);

    /// Puts the blocks back in drawing order and names them by their cells, and removes views that no tile holds.
    void refreshBoard();
    /// The name of a block that has been put on that cell.
    static std::string cellName(Cell cell);
    /// Every block view on the board, the leaving ones too.
    std::vector<Block*> blockViews() const;

    void onClick(const Pointer& pointer) override;

private:
    void createAndSetTiles();
    void verifyBlocksOnBoard();

    Node& boardTileParent;
    Node& belowBlocks;
    Node& blocksContainerRect;
    Node& aboveBlocks;
    Pool<Block> blocksPool;
    /// Both by tile id.
    std::vector<BoardTile*> tiles;
    std::vector<Block*> blockMatrix;
};

}  // namespace solvary
