#include "board/rules/DockRules.h"

#include <algorithm>
#include <array>

namespace solvary {
namespace {

bool checkNeighbourEmptyCells(const BoardShape& shape, const std::vector<bool>& openTiles, int tile) {
    return std::ranges::any_of(shape.neighboursOf(tile), [&](int neighbour) { return openTiles[neighbour]; });
}

}  // namespace

Vec2 slotPosition(int slot, float distanceBwBlocks, float blockSize) {
    const float overlap = blockSize - distanceBwBlocks;
    const float side = distanceBwBlocks / 2;
    const float x = blockSize / 4 - 6 + overlap;
    const float y = 0.375f * blockSize + overlap;
    const std::array<Vec2, slotCount> slots{{{-side, 0}, {-x, y}, {x, y}, {side, 0}, {x, -y}, {-x, -y}}};
    return slots.at(slot);
}

bool isValidPos(int slot, Cell first, Cell second) {
    constexpr std::array<int, slotCount> colsToSecondBlock{2, 1, -1, -2, -1, 1};
    if (slot < 0 || slot >= slotCount) return false;
    const bool liesFlat = slot == 0 || slot == oppositeSlot(0);
    return (first.row == second.row) == liesFlat && second.col - first.col == colsToSecondBlock[slot];
}

bool isTwoBlockSpaceAvailable(const BoardShape& shape, const std::vector<bool>& openTiles) {
    for (int tile = 0; tile < shape.tileCount(); ++tile) {
        if (openTiles[tile] && checkNeighbourEmptyCells(shape, openTiles, tile)) return true;
    }
    return false;
}

}  // namespace solvary
