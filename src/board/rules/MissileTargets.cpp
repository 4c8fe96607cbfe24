/*
 * Picks up to missileCount occupied tiles by sorting the board into candidate lists in one pass
 * and then choosing between them by their length.
 */
#include "board/rules/MissileTargets.h"

#include "board/rules/Randomize.h"

namespace solvary {

std::vector<int> missileTargets(const TileValues& values, int winMin, int maxBlockExp, Random& random) {
    std::vector<int> lowest;
    std::vector<int> secondLowest;
    std::vector<int> expendable;
    for (int tile = 0; tile < std::ssize(values); ++tile) {
        const int exp = values[tile];
        if (exp == 0) continue;
        if (exp == winMin) lowest.push_back(tile);
        if (exp == winMin + 1) secondLowest.push_back(tile);
        const bool isLow = exp == winMin || exp == winMin + 1;
        const bool isPrized = exp == maxBlockExp || exp == maxBlockExp - 1;
        // Being low outweighs being prized, so while the top block is still within the two lowest
        // values it can be hit.
        if (isLow || !isPrized) expendable.push_back(tile);
    }

    std::vector<int> targets;
    if (std::ssize(lowest) >= missileCount) {
        targets = Randomize(lowest, random);
    } else if (std::ssize(lowest) + std::ssize(secondLowest) >= missileCount) {
        // The lowest go first so that the cut to size falls on the second lowest: 7 and 5 of them
        // give all 7 and the first 3 in tile order.
        targets = lowest;
        targets.insert(targets.end(), secondLowest.begin(), secondLowest.end());
    } else {
        targets = Randomize(expendable, random);
    }
    if (std::ssize(targets) > missileCount) targets.resize(missileCount);
    return targets;
}

}  // namespace solvary
