#pragma once

#include "meta/quests/QuestRules.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

/// Lists today's quests and pays the completed ones.
class DailyQuestScreen : public ScreenOf<DailyQuestScreenData> {
protected:
    void build() override;
    void onOpen() override { showDailyQuest(); }

private:
    void showDailyQuest();
    void onInfoScreenPop();
    /// A block quest in progress whose block the current game has already made.
    static bool isBlockInGame(const DailyQuestData& quest);
    void creditBlockAlreadyMade();
    void initItems();
    void onClaimClick(int questType);

    Label* userDiaQtyText = nullptr;
    ScrollView* scrollRect = nullptr;
    DailyQuest questList;
};

}  // namespace solvary
