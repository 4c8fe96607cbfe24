#pragma once

#include <vector>

namespace solvary {

/// The blocks that a new game may start from. The first is always block 1, for free.
struct HeadStartTier {
    std::vector<int> blocksExp;
    /// Before `Economy::setHeadStartCostList` scales them.
    std::vector<int> baseCosts;
};

/// Whether a player with that best block gets to choose.
constexpr bool isHeadStartOffered(int maxExp) {
    return maxExp > 20;
}

HeadStartTier headStartTier(int maxExp);

}  // namespace solvary
