#pragma once

#include "foundation/records/Field.h"

namespace solvary {

struct DailyQuestTypes {
    static constexpr int All = 10;
    static constexpr int Merge = 20;
    static constexpr int Block = 30;
    static constexpr int hammer = 40;
    static constexpr int Swap = 50;
    static constexpr int Reshuffle = 60;
    static constexpr int Video = 70;
    static constexpr int powerups = 80;
};

struct DailyQuestStatus {
    static constexpr int InProgress = 0;
    static constexpr int Completed = 100;  ///< Reached, but not yet claimed.
    static constexpr int Collected = 150;
    static constexpr int Disable = -100;  ///< Not offered today.
};

struct DailyQuestData {
    int type = 0;
    int target = 0;  ///< A count, or the exponent to reach for the Block quest.
    int reward = 0;
    int progress = 0;
    int status = 0;
    std::string title{};

    Fields fields() {
        return {FIELD(type), FIELD(target), FIELD(reward), FIELD(progress), FIELD(status), FIELD(title)};
    }
    bool operator==(const DailyQuestData&) const = default;
};

}  // namespace solvary
