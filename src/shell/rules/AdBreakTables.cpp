/*
 * Draws a number by weight from one of three tables, chosen by the day. Each table pairs its
 * values with weights at the same indices, and a draw leaves the chosen weight halved until the
 * next draw from that table. `totalWeight` is shared by the tables, so it has to be summed for the
 * current one before an index is picked.
 */
#include "shell/rules/AdBreakTables.h"

#include <numeric>

#include "platform/Random.h"

namespace solvary {
namespace {

constexpr int firstDayOfSecondTable = 80;
constexpr int firstDayOfThirdTable = 220;

const std::vector<int> singleDigits{2, 3, 4, 5, 6, 7, 8, 9};
// Matches `singleDigits` index by index: 2 to 5 weigh 70 each and 6 to 9 weigh 30, 400 in all.
const std::vector<int> singleDigitWeights{70, 70, 70, 70, 30, 30, 30, 30};
const std::vector<int> teens{11, 12, 13, 14, 15, 16, 17, 18, 19};
// Has to stand below `teens`, whose size it reads while both are initialised.
const std::vector<int> teenWeights(teens.size(), 70);

template <class T>
std::vector<T> joined(const std::vector<T>& first, const std::vector<T>& second) {
    std::vector<T> both = first;
    both.insert(both.end(), second.begin(), second.end());
    return both;
}

/// The weights that a table is built with.
const std::vector<int>& originalWeights(int table) {
    static const std::vector<int> third = joined(singleDigitWeights, teenWeights);
    return table == 1 ? singleDigitWeights : table == 2 ? teenWeights : third;
}

}  // namespace

AdBreakTables::AdBreakTables()
    : multiplierList1(singleDigits),
      multiplierList2(teens),
      multiplierList3(joined(singleDigits, teens)),
      multiplierProb1(originalWeights(1)),
      multiplierProb2(originalWeights(2)),
      multiplierProb3(originalWeights(3)) {}

int AdBreakTables::draw(int day, Random& random) {
    const int table = day < firstDayOfSecondTable ? 1 : day < firstDayOfThirdTable ? 2 : 3;
    // The second table asks on even days and the third on every fourth: days 82 and 220 draw, 81
    // and 222 do not.
    if ((table == 2 && day % 2 != 0) || (table == 3 && day % 4 != 0)) return noQuestion;
    const std::vector<int>& values = table == 1 ? multiplierList1 : table == 2 ? multiplierList2 : multiplierList3;
    std::vector<int>& probs = table == 1 ? multiplierProb1 : table == 2 ? multiplierProb2 : multiplierProb3;

    updateTotalWeightTbl(probs);
    const int selectedIdx = getWeightedRandomIdxTbl(probs, random);
    updateSelectedIdxWeightTbl(selectedIdx, probs, originalWeights(table));
    return values[static_cast<std::size_t>(selectedIdx)];
}

void AdBreakTables::updateTotalWeightTbl(const std::vector<int>& probs) {
    totalWeight = std::accumulate(probs.begin(), probs.end(), 0);
}

int AdBreakTables::getWeightedRandomIdxTbl(const std::vector<int>& probs, Random& random) const {
    const int r = random.range(0, totalWeight);
    int sum = 0;
    for (std::size_t index = 0; index < probs.size(); ++index) {
        // With weights of 70, an `r` of 69 picks the first entry, and 70 picks the second, because
        // 70 > 70 fails.
        sum += probs[index];
        if (sum > r) return static_cast<int>(index);
    }
    return 0;
}

void AdBreakTables::updateSelectedIdxWeightTbl(int selectedIdx, std::vector<int>& probs,
                                               const std::vector<int>& org_probs) {
    // Restoring everything first ends the previous halving: after a 2 and then a 3, the 2 is back
    // at 70 and the 3 stands at 35.
    probs = org_probs;
    probs[static_cast<std::size_t>(selectedIdx)] /= 2;
    updateTotalWeightTbl(probs);
}

}  // namespace solvary
