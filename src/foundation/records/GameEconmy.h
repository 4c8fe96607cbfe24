#pragma once

#include "foundation/records/RewardDef.h"

namespace solvary {

/// Prices and rewards, in diamonds. The shell's Economy fills it in for the player at each start-up.
struct GameEconmy {
    RewardDef rewardRv;
    RewardDef rewardShare;
    std::vector<DailyReward> dailyRewards;
    std::vector<int> headStartCostList;
    int rewardPush = 25;
    int rewardBOR = 5;  ///< For reaching a milestone.
    int costDoubleup = 120;
    int costPUHammer = 50;
    int costPUSwap = 50;
    int costPUBomb = 75;
    int costPUDelete = 30;
    int costPUOOM = 100;
    int costPU2x = 50;
};

}  // namespace solvary
