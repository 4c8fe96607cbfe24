#pragma once

#include <array>

#include "platform/Random.h"

namespace solvary {

/// The weighted draw of a place in the exponent window. Low places are likelier, and the place drawn last
/// counts half for the next draw only.
class ComplexityManager {
public:
    explicit ComplexityManager(Random generator) : random(generator) {}

    static constexpr int getWinSize() { return static_cast<int>(blockProbabs.size()); }

    int getWeightedRandomIdx();
    /// Forgets the last draw.
    void updatePiecesProbabs() { restoreOriginalProbabs(); }

private:
    using Weights = std::array<int, 5>;
    static constexpr Weights blockProbabs{100, 95, 90, 85, 80};

    int totalWeight() const;
    void updateSelectedIdxWeight(int selectedIdx);
    void restoreOriginalProbabs() { blockProbabsDynamic = blockProbabs; }

    Weights blockProbabsDynamic = blockProbabs;
    Random random;
};

}  // namespace solvary
