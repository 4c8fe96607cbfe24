#pragma once

#include "foundation/records/DailyQuestData.h"
#include "platform/engine/Button.h"

namespace solvary {

/// One quest: its picture, title and progress, and on the right its reward, a claim button or a tick.
class DailyQuestUIComponent : public Node {
public:
    static constexpr Vec2 rowSize{1000, 250};

    DailyQuestUIComponent(const DailyQuestData& quest, Handler onClaim);

private:
    void addPicture(const DailyQuestData& quest);
    void addProgress(const DailyQuestData& quest);
    void addReward(const DailyQuestData& quest, Handler onClaim);
};

}  // namespace solvary
