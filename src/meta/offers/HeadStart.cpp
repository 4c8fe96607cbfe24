/*
 * Picks the start blocks and their prices from the player's best block, testing the thresholds
 * from the highest down so that the first match wins.
 */
#include "meta/offers/HeadStart.h"

namespace solvary {

HeadStartTier headStartTier(int maxExp) {
    // Costs pair with blocks by index, so both lists need the same length; here block 20 costs
    // 1000.
    const std::vector topCosts{0, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
    if (maxExp >= 600) return {{1, 20, 30, 40, 50, 100, 200, 300, 400, 500}, topCosts};
    if (maxExp >= 400) return {{1, 20, 30, 40, 50, 60, 100, 150, 200, 250}, topCosts};
    if (maxExp >= 200) return {{1, 20, 30, 40, 50, 60, 70, 80, 90, 100}, topCosts};
    if (maxExp >= 100) {
        return {{1, 20, 30, 40, 41, 42, 43, 44, 45, 46}, {0, 500, 1000, 2000, 2100, 2200, 2300, 2400, 2500, 2600}};
    }
    if (maxExp >= 60) {
        return {{1, 20, 30, 31, 32, 33, 34, 35, 36, 37}, {0, 500, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}};
    }
    if (maxExp >= 30) {
        return {{1, 10, 11, 12, 14, 15, 16, 20, 21, 22}, {0, 100, 200, 300, 400, 500, 600, 800, 900, 1000}};
    }
    // Reached by best blocks 21 to 29; lower ones get the four-block list below.
    if (isHeadStartOffered(maxExp)) return {{1, 10, 11, 12, 14, 15, 16}, {0, 100, 200, 300, 400, 500, 600}};
    return {{1, 10, 11, 12}, {0, 100, 200, 300}};
}

}  // namespace solvary
