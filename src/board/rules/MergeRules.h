#pragma once

#include <vector>

#include "board/rules/BoardShape.h"

namespace solvary {

inline constexpr int smallestMergeGroup = 3;

/// The other tiles that are connected to `anchorTile` through blocks of its exponent, depth first.
std::vector<int> getSameExpAdjacentBlocks(const BoardShape& shape, const TileValues& values, int anchorTile);

/// What a merge of `groupSize` blocks, the anchor included, adds to the combo counter.
int comboGain(int groupSize);
int mergedExponent(int exp, int groupSize);
/// What a double-up or the x2 power-up makes of a block.
int doubledExponent(int exp);
int getMergeScore(int exp, int groupSize, int comboCount);

enum class MergeRank { Ordinary, SecondHighest, Milestone };

/// Making the highest block a second time is a milestone again.
MergeRank rankOfMerge(int newExp, int maxBlockExp);

/// -1 when nothing is left to aim for.
int nextGoalAfter(int exp);

bool wearsCrown(int exp, int maxBlockExp);

}  // namespace solvary
