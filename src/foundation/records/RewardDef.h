#pragma once

#include "foundation/records/Field.h"

namespace solvary {

struct RewardTypes {
    static constexpr int STAGE = 10;
    static constexpr int FBLOGIN = 20;
    static constexpr int DAILYCHALLENGE = 30;
    static constexpr int VIDEOAD = 40;
    static constexpr int VIDEOADDAILYREWARD = 41;
    static constexpr int TOURNAMENT = 50;
    static constexpr int SHARE = 60;
};

struct RewardDef {
    int type = 0;   ///< One of RewardTypes.
    int hints = 0;  ///< The amount, in diamonds.
    std::string msg{};

    Fields fields() { return {FIELD(type), FIELD(hints), FIELD(msg)}; }
    bool operator==(const RewardDef&) const = default;
};

/// One step of the daily login reward.
struct DailyReward {
    int id = 0;  ///< Counted from 0.
    int itemQty = 0;
    int itemOrder = 0;  ///< The day, counted from 1.
};

}  // namespace solvary
