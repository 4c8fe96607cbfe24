#pragma once

#include <vector>

namespace solvary {

class Random;

/// The numbers of the ad break's multiplication question: small ones at first, then larger and rarer.
class AdBreakTables {
public:
    static constexpr int noQuestion = -1;

    AdBreakTables();

    /// `day` counts the days on which the player has met an ad break. The number drawn last from a table is half as
    /// likely at that table's next draw.
    int draw(int day, Random& random);

    /// The sum of the weights of the table being drawn from.
    int totalWeight = 0;
    std::vector<int> multiplierList1, multiplierList2, multiplierList3;
    std::vector<int> multiplierProb1, multiplierProb2, multiplierProb3;

private:
    void updateTotalWeightTbl(const std::vector<int>& probs);
    int getWeightedRandomIdxTbl(const std::vector<int>& probs, Random& random) const;
    /// Puts the table's weights back and halves the one just drawn.
    void updateSelectedIdxWeightTbl(int selectedIdx, std::vector<int>& probs, const std::vector<int>& org_probs);
};

}  // namespace solvary
