/*
 * Answers the geometry questions of a two-block piece: where each slot is drawn, whether two cells
 * match a slot, and whether two open neighbours remain. The functions keep no state and work from
 * their arguments alone.
 */
#include "board/rules/DockRules.h"

#include <algorithm>
#include <array>

namespace solvary {
namespace {

bool checkNeighbourEmptyCells(const BoardShape& shape, const std::vector<bool>& openTiles, int tile) {
    return std::ranges::any_of(shape.neighboursOf(tile), [&](int neighbour) { return openTiles[neighbour]; });
}

}  // namespace

Vec2 slotPosition(int slot, float distanceBwBlocks, float blockSize, float boardScale) {
    const float L = boardScale * (distanceBwBlocks - blockSize);
    const float A = blockSize / 4 - 6;
    const float B = 0.375f * blockSize;
    const float side = distanceBwBlocks / 2;
    const std::array<Vec2, slotCount> slots{
        {{-side, 0}, {L - A, B - L}, {A - L, B - L}, {side, 0}, {A - L, L - B}, {L - A, L - B}}};
    return slots.at(slot);
}

bool isValidPos(int slot, Cell first, Cell second) {
    // A column is half a tile wide, so a flat neighbour is two columns off and a slanted one is
    // one off. In slot 0, a first block at row 3, column 4 needs its second at row 3, column 6.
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
