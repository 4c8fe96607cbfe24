/*
 * Lays out the hexagonal board and keeps track of which block stands on which tile. blockMatrix,
 * indexed by tile id, is the record of that: put, exchange and takeOff change it, and the lookups,
 * free tiles and tile values are read from it. Blocks come from blocksPool through spawn and go
 * back through returnBlockToPool. refreshBoard sorts the views for drawing and pools stray ones
 * that the matrix does not know.
 */
#include "board/views/HexBoard.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/rules/DockRules.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "platform/engine/Picking.h"

namespace solvary {
namespace {

constexpr float tilePitch = 160;
// Shares of the tile pitch.
constexpr float rowPitchShare = 0.87f;
constexpr float blockSizeShare = 1.05f;
/// A share of the block size.
constexpr float colliderShare = 0.2f;
/// In world units. With a tile's small collider a block finds a tile only when its centre is close to the tile's.
constexpr float overlapCircleRadius = 0.1f;

}  // namespace

HexBoard::HexBoard(BoardShape boardShape)
    : shape(std::move(boardShape)),
      distanceBwBlocks(tilePitch),
      blockSize(blockSizeShare * tilePitch),
      boardTileParent(add()),
      belowBlocks(add()),
      blocksContainerRect(add()),
      aboveBlocks(add()),
      blocksPool([this]() -> Block& { return blocksContainerRect.add<Block>(blocksPool, blockSize); }),
      blockMatrix(shape.tileCount()) {
    setSize({tilePitch * shape.tilesInWidestRow(), rowPitchShare * tilePitch * (shape.rows() - 1) + blockSize});
    setTouch(Touch::Press);
    createAndSetTiles();
}

void HexBoard::createAndSetTiles() {
    // Columns are half a pitch apart. On a board of 9 columns and 7 rows the middle is {4, 3},
    // which puts row 0, column 0 at -320 across and -417.6 up.
    const Vec2 middle = Vec2{shape.cols() - 1.f, shape.rows() - 1.f} / 2;
    const Vec2 step = Vec2{0.5f, rowPitchShare} * distanceBwBlocks;
    for (int id = 0; id < shape.tileCount(); ++id) {
        const Cell cell = shape.cellOf(id);
        auto& made = boardTileParent.add<BoardTile>(id, cell, blockSize);
        made.setPosition(Vec2{cell.col - middle.x, cell.row - middle.y} * step);
        // Ids are handed out in order, so a tile's index in this list is its id; tileAt and
        // spawnAll rely on that.
        tiles.push_back(&made);
    }
}

BoardTile* HexBoard::tileAt(Cell cell) const {
    const auto id = shape.tileAt(cell);
    return id ? tiles[*id] : nullptr;
}

BoardTile* HexBoard::getNearestBoardTile(Vec2 position) const {
    const Vec2 collider = Vec2{blockSize, blockSize} * colliderShare;
    return nearestInCircle(tiles, collider, position, overlapCircleRadius * worldUnit);
}

BoardTile* HexBoard::tileUnder(Vec2 position) const {
    return nearestInCircle(tiles, Vec2{blockSize, blockSize}, position, 0);
}

void HexBoard::showTileBorder(const Block& block) {
    // Adds a border without taking others away, so hideAllTileBorders has to run before the next
    // target is shown.
    if (BoardTile* under = getNearestBoardTile(block.worldPosition())) {
        under->ShowHideBorder(true, UIGlobals::getBlockColor(block.ValueExp));
    }
}

void HexBoard::hideAllTileBorders() {
    for (BoardTile* each : tiles) each->ShowHideBorder(false, Color::clear());
}

void HexBoard::onClick(const Pointer& pointer) {
    BoardTile* tapped = tileUnder(pointer.position);
    if (tapped && onTileTap) onTileTap(*tapped);
}

Block* HexBoard::blockAt(Cell cell) const {
    const BoardTile* under = tileAt(cell);
    return under ? blockOn(*under) : nullptr;
}

BoardTile* HexBoard::tileOf(const Block& block) const {
    BoardTile* under = tileAt(block.cell());
    // The block's own cell is not proof: after takeOff it keeps its row and column, though the
    // tile may by then hold another block.
    return under && blockOn(*under) == &block ? under : nullptr;
}

std::vector<Block*> HexBoard::blocks() const {
    std::vector<Block*> standing = blockMatrix;
    std::erase(standing, nullptr);
    return standing;
}

TileValues HexBoard::values() const {
    TileValues exponents;
    for (const Block* block : blockMatrix) exponents.push_back(block ? block->ValueExp : 0);
    return exponents;
}

std::vector<int> HexBoard::getFreeTilesIds() const {
    std::vector<int> ids;
    for (const BoardTile* each : tiles) {
        // A locked tile without a block is listed as well, unlike in isFull, which counts it as
        // taken.
        if (!blockOn(*each)) ids.push_back(each->id);
    }
    return ids;
}

bool HexBoard::isTwoBlockSpaceAvailable() const {
    std::vector<bool> openTiles;
    for (const BoardTile* each : tiles) openTiles.push_back(isOpen(*each));
    return solvary::isTwoBlockSpaceAvailable(shape, openTiles);
}

bool HexBoard::isFull() const {
    return std::ranges::all_of(tiles, [this](const BoardTile* each) { return blockOn(*each) || each->isLocked(); });
}

Block& HexBoard::spawn(BoardTile& tile, int exp) {
    // put overwrites the matrix entry, so an old block left here would lose its tile without being
    // returned.
    if (Block* old = blockOn(tile)) returnBlockToPool(*old);
    Block& block = getBlockFromPool();
    block.Init(tile.cell, exp, true);
    put(block, tile);
    block.setPosition(tile.position());
    return block;
}

std::vector<Block*> HexBoard::spawnAll(const TileValues& exponents) {
    std::vector<Block*> made;
    for (std::size_t id = 0; id < std::min(exponents.size(), tiles.size()); ++id) {
        if (exponents[id] != 0) made.push_back(&spawn(*tiles[id], exponents[id]));
    }
    refreshBoard();
    return made;
}

void HexBoard::put(Block& block, BoardTile& tile) {
    // The tile that the block came from is not cleared here; a caller that moves a block has to
    // see to that.
    blockMatrix[tile.id] = &block;
    block.UpdateRowCol(tile.cell);
    block.setParent(blocksContainerRect);
}

void HexBoard::exchange(BoardTile& first, BoardTile& second) {
    // Swapping the entries first lets the loop read the new owner of each tile. Either tile may be
    // empty, and the blocks' positions are left as they are.
    std::swap(blockMatrix[first.id], blockMatrix[second.id]);
    for (BoardTile* each : {&second, &first}) {
        if (Block* block = blockOn(*each)) put(*block, *each);
    }
}

void HexBoard::takeOff(Block& block) {
    if (const BoardTile* under = tileOf(block)) blockMatrix[under->id] = nullptr;
    // Keeps verifyBlocksOnBoard from pooling the block while its exit still plays.
    block.markLeaving();
}

Block& HexBoard::getBlockFromPool() {
    return blocksPool.take();
}

void HexBoard::returnBlockToPool(Block& block) {
    // Has to precede DeInit, which resets the cell that takeOff uses to find the tile and clears
    // the leaving mark again.
    takeOff(block);
    block.DeInit();
}

void HexBoard::refreshBoard() {
    try {
        // Row by row from the bottom, so that each row is drawn over the one below it.
        constexpr int siblingsPerRow = 11;
        for (Block* block : blocks()) {
            // Row 2, column 4 gives 26, below the 33 at which row 3 begins.
            const int place = block->row * siblingsPerRow + block->col;
            block->setSiblingIndex(static_cast<std::size_t>(place));
            block->setName(cellName(block->cell()));
        }
        verifyBlocksOnBoard();
    } catch (const std::exception& failure) {
        reportFailure("refreshBoard", failure);
    }
    boardTileParent.sendToBack();
}

std::string HexBoard::cellName(Cell cell) {
    return fmt::format("[{},{}]", cell.row, cell.col);
}

std::vector<Block*> HexBoard::blockViews() const {
    auto views = blocksContainerRect.findAll<Block>();
    // Blocks waiting in the pool can still be children of the container, but they are inactive.
    std::erase_if(views, [](const Block* view) { return !view->isActive(); });
    return views;
}

void HexBoard::verifyBlocksOnBoard() {
    auto strays = blockViews();
    const std::size_t views = strays.size();
    const std::size_t count = blocks().size();
    if (count == views) return;

    // A leaving block also makes the counts differ, but it is spared because it is returned once
    // its exit is over.
    std::erase_if(strays, [this](const Block* view) { return view->isLeaving() || tileOf(*view); });
    for (Block* view : strays) view->DeInit();
    log::error("*********count: {}, blocks.Count: {}", count, views);
}

}  // namespace solvary
