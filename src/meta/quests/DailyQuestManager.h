#pragma once

#include <optional>

#include "meta/quests/QuestRules.h"
#include "shell/ports/Quests.h"

namespace solvary {

/// Today's quests and their copy in the preference store. Progress reaches the store when the game is saved.
class DailyQuestManager : public Quests {
public:
    static DailyQuestManager& instance() { return static_cast<DailyQuestManager&>(Quests::instance()); }

    void init(int maxBlockExp) override;
    void updateDailyQuestData(int type, int count) override;
    void resetMaxBlock(int maxBlock) override;
    void saveDailyQuestData() override;
    bool isAnyDailyQuestCompleted() override;
    void onFBEvent() override;

    /// Empty when the stored quests cannot be read.
    DailyQuest getToadayQuest();
    void saveDailyQuestData(DailyQuest dqList);
    int getTargetBlockExp();
    /// Whether no other quest is in progress; the All quest is then complete.
    bool isAllDailyQuestCompleted();
    /// The highest block of the saved game, or 1.
    static int getMaxBlockValue();
    /// Logs the days of the week of the next seven days, for checking the week table by hand.
    static void test();

private:
    void setNewDailyQuest(int maxBlock);
    void loadDailyQuestData(int maxBlock);

    /// Absent until the first `init`.
    std::optional<DailyQuest> dailyQuest;
};

}  // namespace solvary
