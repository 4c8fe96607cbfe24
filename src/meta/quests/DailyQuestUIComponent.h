#pragma once

#include "foundation/records/DailyQuestData.h"
#include "platform/engine/Button.h"

namespace solvary {

/// One quest: its picture, title and progress, and on the right its reward, a claim button or a tick.
class DailyQuestUIComponent : public Node {
public:
    static constexpr Vec2 rowSize{1000, 250};

    /// Offers the claim when `isClaimable`; a collected quest shows a tick, any other its reward alone.
    DailyQuestUIComponent(const DailyQuestData& quest, bool isClaimable, Handler onClaim);

private:
    void addPicture(const DailyQuestData& quest);
    void addProgress(const DailyQuestData& quest);
    void addReward(const DailyQuestData& quest, bool isClaimable, Handler onClaim);
};

}  // namespace solvary
