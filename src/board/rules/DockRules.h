#pragma once

#include <vector>

#include "board/rules/BoardShape.h"
#include "platform/Geometry.h"

namespace solvary {

/// The two blocks of a piece sit in opposite slots of a ring of six: 0 is left, the rest follow clockwise.
inline constexpr int slotCount = 6;

constexpr int nextSlot(int slot) {
    return (slot + 1) % slotCount;
}
constexpr int oppositeSlot(int slot) {
    return (slot + slotCount / 2) % slotCount;
}

/// Relative to the middle of the piece, for a board drawn at `boardScale`.
Vec2 slotPosition(int slot, float distanceBwBlocks, float blockSize, float boardScale);

/// Whether two cells lie as the blocks of a piece do whose first block is in `slot`.
bool isValidPos(int slot, Cell first, Cell second);

/// Whether two neighbouring tiles are both open; `openTiles` is indexed by tile id.
bool isTwoBlockSpaceAvailable(const BoardShape& shape, const std::vector<bool>& openTiles);

}  // namespace solvary
