#pragma once

#include "foundation/records/RewardDef.h"
#include "platform/engine/Node.h"

namespace solvary {

/// One day of the login streak.
class DailyRewardTile : public Node {
public:
    enum class State { Claimed, Current, Ahead };

    DailyRewardTile(Vec2 size, const DailyReward& reward, State state);
};

}  // namespace solvary
