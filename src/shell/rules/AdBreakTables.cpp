#include "shell/rules/AdBreakTables.h"

#include <numeric>
#include <vector>

#include "platform/Random.h"

namespace solvary {
namespace {

struct Table {
    int lowest;
    int highest;
};

constexpr std::array<Table, 3> tables{{{2, 9}, {11, 19}, {2, 19}}};
constexpr int firstDayOfSecondTable = 80;
constexpr int firstDayOfThirdTable = 220;

/// The harder single digits come less often, and ten would be no question at all.
int weightOf(int number) {
    if (number == 10) return 0;
    return number >= 6 && number <= 9 ? 30 : 70;
}

int getWeightedRandomIdxTbl(const std::vector<int>& probs, Random& random) {
    const int totalWeight = std::accumulate(probs.begin(), probs.end(), 0);
    int index = 0;
    for (int rest = random.range(0, totalWeight); rest >= probs[index]; ++index) rest -= probs[index];
    return index;
}

}  // namespace

int AdBreakTables::draw(int day, Random& random) {
    const int index = day < firstDayOfSecondTable ? 0 : day < firstDayOfThirdTable ? 1 : 2;
    constexpr std::array everyNthDay{1, 2, 4};
    if (day % everyNthDay[index] != 0) return noQuestion;

    const auto [lowest, highest] = tables[index];
    int& last = lastDrawn[index];
    std::vector<int> probs;
    for (int number = lowest; number <= highest; ++number)
        probs.push_back(number == last ? weightOf(number) / 2 : weightOf(number));
    return last = lowest + getWeightedRandomIdxTbl(probs, random);
}

}  // namespace solvary
