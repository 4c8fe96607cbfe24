/*
 * Shows a copy of today's quests as a scrolling column of rows and pays a reward when its claim is
 * clicked. Each showing fetches the list again, credits a block the game already holds, and
 * rebuilds the rows. A claim changes the copy, saves it through the manager and then starts that
 * cycle over.
 */
#include "meta/quests/DailyQuestScreen.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyQuestUIComponent.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/dialogs/InfoDialog.h"

namespace solvary {

void DailyQuestScreen::build() {
    using namespace kit;
    Page& page = kit::page(*this, "DAILY QUESTS", HANDLER(OnBtnBack));
    auto& counter = page.add<DiamondCounter>();
    counter.pin(anchor::top, {0, -90});
    userDiaQtyText = &counter.label();
    scrollRect = &page.add<ScrollView>();
    scrollRect->fillParent({.top = 164});
}

void DailyQuestScreen::showDailyQuest() {
    questList = DailyQuestManager::instance().getToadayQuest();
    if (questList.empty()) {
        return showInfo(Texts::errorTitle, Texts::noInternetMsg, opening.guarded([this] { onInfoScreenPop(); }));
    }
    creditBlockAlreadyMade();
    diamonds::showBalance(*userDiaQtyText);
    initItems();
}

void DailyQuestScreen::onInfoScreenPop() {
    diamonds::showBalance(*userDiaQtyText);
}

bool DailyQuestScreen::isBlockInGame(const DailyQuestData& quest) {
    return quest.type == DailyQuestTypes::Block && quest.status == DailyQuestStatus::InProgress &&
           globals().userProfile.exp >= quest.target;
}

// Fills the progress but leaves the status in progress, so the row reads 1/1 while the claim still
// depends on `isBlockInGame`. With a target of 14, a profile at 15 is credited with 14.
void DailyQuestScreen::creditBlockAlreadyMade() {
    for (DailyQuestData& quest : questList) {
        if (!isBlockInGame(quest)) continue;
        quest.progress = quest.target;
        DailyQuestManager::instance().saveDailyQuestData(questList);
    }
}

void DailyQuestScreen::initItems() {
    constexpr float gap = 20;
    constexpr float rowHeight = DailyQuestUIComponent::rowSize.y;

    Node& contentPanel = scrollRect->content();
    contentPanel.destroyChildren();
    // `length` is the top edge of the next row. With rows of 250 and gaps of 20, the first centre
    // lies at -135 and the second at -405; five rows make the content 1360 long, and a disabled
    // quest leaves no hole.
    float length = gap / 2;
    for (const DailyQuestData& quest : questList) {
        if (quest.status == DailyQuestStatus::Disable) continue;
        // The block quest stays in progress until the claim, and is claimable only while the game holds the block.
        const bool isClaimable = quest.status == DailyQuestStatus::Completed || isBlockInGame(quest);
        contentPanel.add<DailyQuestUIComponent>(quest, isClaimable, HANDLER_WITH(onClaimClick, quest.type))
            .pin(anchor::top, {0, -length - rowHeight / 2});
        length += rowHeight + gap;
    }
    scrollRect->setContentLength(length);
}

void DailyQuestScreen::onClaimClick(int questType) {
    playClick();
    // Refers to an entry of `questList`, so it is valid only until that list is replaced.
    DailyQuestData& quest = quest_rules::questOfType(questList, questType);
    showInfo("REWARD", fmt::format("You have been rewarded with {} Diamonds.", quest.reward),
             opening.guarded([this] { onInfoScreenPop(); }));
    Economy::instance().availDailyQuestReward(quest.reward, questType);
    quest.status = DailyQuestStatus::Collected;
    DailyQuestManager::instance().saveDailyQuestData(questList);
    // Must come last: it replaces `questList`, which ends the reference above, and destroys the
    // row that was clicked. Fetching the list also runs the completion check, so claiming the last
    // open quest makes the All row claimable at once.
    showDailyQuest();
}

}  // namespace solvary
