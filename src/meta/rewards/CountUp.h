#pragma once

#include "platform/engine/Label.h"

namespace solvary {

/// Counts a diamond label up from the player's balance, a seventh of the amount at a time. It grants nothing, and
/// may end short of the total: whoever grants the diamonds refreshes the label afterwards.
class CountUp {
public:
    CountUp() = default;
    CountUp(Ref<Label> label, int amount);

    /// One diamond has arrived.
    void updateCoins();

private:
    Ref<Label> label;
    long long userCoins = 0;
    long long coinIncreament = 0;
    long long finalCoins = 0;
};

}  // namespace solvary
