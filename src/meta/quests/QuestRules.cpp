/*
 * Draws up a day's quests from a weekly table and applies progress to them, without storing or
 * showing anything. All functions work on the caller's list and find quests by type. A quest that
 * reaches its target adds one to the All quest's count, and re-arming the Block quest takes that
 * one back.
 */
#include "meta/quests/QuestRules.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/state/Constants.h"

namespace solvary::quest_rules {
namespace {

struct DayPlan {
    int merges;
    int mergeReward;
    /// How far above the player's highest block the Block quest aims.
    int blockStep;
    int videos;
    int videoReward;
};

// Indexed by the day of the week, so the order of the rows matters: the fourth is Wednesday, with
// one video for 50.
constexpr std::array<DayPlan, 7> week{{
    {800, 125, 6, 3, 100},  // Sunday
    {400, 100, 4, 2, 100},
    {400, 100, 4, 3, 100},
    {400, 100, 4, 1, 50},
    {400, 100, 4, 3, 100},
    {400, 100, 4, 3, 100},
    {400, 150, 6, 3, 100},
}};

// Used for re-arming, whatever the day. On a Sunday, a best block of 20 draws a target of 26 but
// re-arms to 24.
constexpr int usualBlockStep = 4;

int blockTarget(int maxBlock, int step) {
    constexpr int lastBeginnerBlock = 8;
    constexpr int beginnerTarget = 14;
    // Block 8 gives 14 whatever the step, while block 9 with a step of 4 gives 13. Capping before
    // the addition keeps a huge `maxBlock` from overflowing.
    return maxBlock <= lastBeginnerBlock ? beginnerTarget : std::min(maxBlock, Constants::infinityExp) + step;
}

}  // namespace

DailyQuest questsFor(int dayOfWeek, int maxBlock) {
    // A day outside 0 to 6 throws std::out_of_range.
    const DayPlan& plan = week.at(dayOfWeek);
    const std::string videoTitle =
        plan.videos == 1 ? "Watch a video" : "Watch " + std::to_string(plan.videos) + " videos";
    DailyQuest day{
        {.type = DailyQuestTypes::All, .reward = 150, .title = "COMPLETE ALL QUESTS"},
        {.type = DailyQuestTypes::Merge,
         .target = plan.merges,
         .reward = plan.mergeReward,
         .title = "Merge " + std::to_string(plan.merges) + " blocks"},
        {.type = DailyQuestTypes::Block, .target = plan.blockStep, .reward = 100, .title = "Create the block"},
        {.type = DailyQuestTypes::powerups, .target = 2, .reward = 100, .title = "Use Powerups twice"},
        {.type = DailyQuestTypes::Video, .target = plan.videos, .reward = plan.videoReward, .title = videoTitle},
    };

    // The All quest does not count itself: five entries give a target of 4, or 3 when the Block
    // quest is disabled.
    int others = static_cast<int>(day.size()) - 1;
    DailyQuestData& block = questOfType(day, DailyQuestTypes::Block);
    if (const int target = blockTarget(maxBlock, plan.blockStep); target <= Constants::infinityExp) {
        block.target = target;
    } else {
        block.status = DailyQuestStatus::Disable;
        --others;
    }
    questOfType(day, DailyQuestTypes::All).target = others;
    return day;
}

// The reference points into the caller's list and ends when that list is replaced or grows.
DailyQuestData& questOfType(DailyQuest& day, int type) {
    const auto found = std::ranges::find(day, type, &DailyQuestData::type);
    if (found == day.end()) throw std::out_of_range("No quest of type " + std::to_string(type) + " today");
    return *found;
}

bool report(DailyQuest& day, int type, int count) {
    DailyQuestData& quest = questOfType(day, type);
    if (quest.status != DailyQuestStatus::InProgress) return false;

    // Merges add up: 799 and 3 more make 802, which is cut back to a target of 800 and completes
    // the quest. A Block report replaces the old value instead.
    quest.progress = type == DailyQuestTypes::Block ? count : quest.progress + count;
    if (quest.progress < quest.target) return true;
    quest.progress = quest.target;
    quest.status = DailyQuestStatus::Completed;
    // Runs once per completion, because the status check above turns away later reports. The All
    // quest's own status is not touched here.
    ++questOfType(day, DailyQuestTypes::All).progress;
    return true;
}

void rearmBlockQuest(DailyQuest& day, int maxBlock) {
    DailyQuestData& block = questOfType(day, DailyQuestTypes::Block);
    // Has to look at the old status before it is reset below; a quest in progress or disabled
    // added nothing to the count.
    if (block.status == DailyQuestStatus::Completed || block.status == DailyQuestStatus::Collected) {
        // A block claimed on the screen's own credit was never counted, so the count can fall below zero.
        --questOfType(day, DailyQuestTypes::All).progress;
    }
    block.target = blockTarget(maxBlock, usualBlockStep);
    block.progress = 0;
    block.status = DailyQuestStatus::InProgress;
}

}  // namespace solvary::quest_rules
