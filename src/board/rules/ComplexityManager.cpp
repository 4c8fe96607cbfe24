#include "board/rules/ComplexityManager.h"

#include <numeric>

namespace solvary {

int ComplexityManager::getWeightedRandomIdx() {
    int rest = random.range(0, totalWeight);
    int index = 0;
    while (rest >= blockProbabsDynamic[index]) rest -= blockProbabsDynamic[index++];
    updateSelectedIdxWeight(index);
    return index;
}

void ComplexityManager::updatePiecesProbabs() {
    // The total still counts the last draw's penalty; the next draw puts the two in step again.
    updateTotalWeight();
    restoreOriginalProbabs();
}

void ComplexityManager::updateTotalWeight() {
    totalWeight = std::accumulate(blockProbabsDynamic.begin(), blockProbabsDynamic.end(), 0);
}

void ComplexityManager::updateSelectedIdxWeight(int selectedIdx) {
    restoreOriginalProbabs();
    blockProbabsDynamic[selectedIdx] /= 2;
    updateTotalWeight();
}

}  // namespace solvary
