/*
 * Finds the group that a block joins and turns its size into exponent, score and combo gain.
 * getSameExpAdjacentBlocks leaves the anchor out, while the size given to comboGain includes it.
 */
#include "board/rules/MergeRules.h"

#include <algorithm>

#include "board/rules/ExponentWindow.h"

namespace solvary {
namespace {

constexpr int largestComboGain = 3;
constexpr int doubleStepGroup = 4;
constexpr int lowestSecondHighestOffer = 10;
constexpr int lowestCrownedExp = 7;

void collectGroup(const BoardShape& shape, const TileValues& values, int from, std::vector<int>& group) {
    for (const int tile : shape.neighboursOf(from)) {
        if (values[tile] != values[from] || std::ranges::count(group, tile) > 0) continue;
        group.push_back(tile);
        collectGroup(shape, values, tile, group);
    }
}

}  // namespace

std::vector<int> getSameExpAdjacentBlocks(const BoardShape& shape, const TileValues& values, int anchorTile) {
    std::vector<int> group;
    if (values.at(anchorTile) != 0) collectGroup(shape, values, anchorTile, group);
    // The search reaches the anchor again from its first matching neighbour, so it is in the group
    // by now unless it stands alone.
    std::erase(group, anchorTile);
    return group;
}

int comboGain(int groupSize) {
    // Groups of 3, 4 and 5 give 1, 2 and 3, and larger ones stay at 3.
    return std::min(groupSize - smallestMergeGroup + 1, largestComboGain);
}

int mergedExponent(int exp, int groupSize) {
    return std::min(exp + (groupSize >= doubleStepGroup ? 2 : 1), Constants::infinityExp);
}

int doubledExponent(int exp) {
    return std::min(exp + 1, Constants::infinityExp);
}

int getMergeScore(int exp, int groupSize, int comboCount) {
    return groupSize * exp * comboCount;
}

MergeRank rankOfMerge(int newExp, int maxBlockExp) {
    if (newExp >= maxBlockExp) return MergeRank::Milestone;
    // With a highest block of 11, making a 10 ranks second; with a highest of 10, making a 9 is
    // ordinary.
    if (newExp >= lowestSecondHighestOffer && newExp == maxBlockExp - 1) return MergeRank::SecondHighest;
    return MergeRank::Ordinary;
}

int nextGoalAfter(int exp) {
    return exp + 1 < Constants::infinityExp ? exp + 1 : -1;
}

bool wearsCrown(int exp, int maxBlockExp) {
    return maxBlockExp >= lowestCrownedExp && exp >= maxBlockExp;
}

}  // namespace solvary
