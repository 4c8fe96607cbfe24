#pragma once

#include "platform/Singleton.h"

namespace solvary {

/// Today's quests.
class Quests : public Singleton<Quests> {
public:
    virtual ~Quests() = default;

    /// Loads today's quests, or draws new ones for that highest block.
    virtual void init(int maxBlockExp) = 0;
    /// Reports progress; `type` is one of `DailyQuestTypes`.
    virtual void updateDailyQuestData(int type, int count) = 0;
    /// Re-arms the block quest for a game that starts from that block.
    virtual void resetMaxBlock(int maxBlock) = 0;
    virtual void saveDailyQuestData() = 0;
    virtual bool isAnyDailyQuestCompleted() = 0;
    /// The account may have changed: the next `init` draws new quests.
    virtual void onFBEvent() = 0;
};

}  // namespace solvary
