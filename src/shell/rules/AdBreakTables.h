#pragma once

#include <array>

namespace solvary {

class Random;

/// The numbers of the ad break's multiplication question: small ones at first, then larger and rarer.
class AdBreakTables {
public:
    static constexpr int noQuestion = -1;

    /// `day` counts the days on which the player has met an ad break. A table's last number is half as likely.
    int draw(int day, Random& random);

private:
    std::array<int, 3> lastDrawn{};
};

}  // namespace solvary
