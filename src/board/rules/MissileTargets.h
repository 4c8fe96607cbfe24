#pragma once

#include <vector>

#include "board/rules/BoardShape.h"
#include "platform/Random.h"

namespace solvary {

inline constexpr int missileCount = 10;

/// The tiles that the out-of-moves missiles hit: the window's two lowest values when there are enough of them,
/// otherwise any blocks but the two highest values.
std::vector<int> missileTargets(const TileValues& values, int winMin, int maxBlockExp, Random& random);

}  // namespace solvary
