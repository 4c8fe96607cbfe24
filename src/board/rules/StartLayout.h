#pragma once

#include "board/rules/BoardShape.h"
#include "board/rules/ExponentWindow.h"
#include "platform/Random.h"

namespace solvary {

/// The blocks that a new game begins with: one of ten patterns, filled with the window's values in random order.
TileValues startLayout(int tileCount, const ExponentWindow& window, Random& random);

}  // namespace solvary
