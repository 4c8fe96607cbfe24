#pragma once

#include <array>

#include "platform/Random.h"

namespace solvary {

/// The weighted draw of a place in the exponent window. Low places are likelier, and the place drawn last
/// counts half for the next draw only.
class ComplexityManager {
public:
    explicit ComplexityManager(Random generator) : random(generator) { updateTotalWeight(); }

    static constexpr int getWinSize() { return static_cast<int>(blockProbabs.size()); }

    int getWeightedRandomIdx();
    /// Forgets the last draw. The total keeps its penalty until the next draw.
    void updatePiecesProbabs();

private:
    using Weights = std::array<int, 5>;
    static constexpr Weights blockProbabs{100, 95, 90, 85, 80};

    void updateTotalWeight();
    void updateSelectedIdxWeight(int selectedIdx);
    void restoreOriginalProbabs() { blockProbabsDynamic = blockProbabs; }

    Weights blockProbabsDynamic = blockProbabs;
    int totalWeight = 0;
    Random random;
};

}  // namespace solvary
