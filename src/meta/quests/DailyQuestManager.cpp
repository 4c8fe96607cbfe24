/*
 * Holds the day's quests in memory, mirrors them in the preferences and draws a new list once the
 * calendar date has passed the stored one. `init` has to run before reports can count, since they
 * need the list to be present. Reports and re-arming go to the quest rules, with failures logged
 * instead of passed on. Screens work on a copy of the list and hand it back through
 * `saveDailyQuestData`.
 */
#include "meta/quests/DailyQuestManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/ports/CrashLog.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StackTrace.h"
#include "shell/dialogs/InfoDialog.h"

namespace solvary {
namespace {

constexpr std::string_view dailyQuestDtKey = "dailyQuestDt";
constexpr std::string_view dailyQuestDataKey = "dailyQuestDataKey";
constexpr std::string_view listKey = "DailyQuestDataList";
/// Beyond any target of the week table, and leaves a stored count room to move without overflowing.
constexpr int highestProgress = 1'000'000;

/// Quests are a side matter: no fault in them may disturb the game that reports to them.
void reportingFailure(const Action& action) {
    // Only exceptions derived from std::exception stop here. Work done before the throw stays
    // done.
    try {
        action();
    } catch (const std::exception& error) {
        logExceptionOnCrashlytics(error);
    }
}

constexpr std::array<std::string_view, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

}  // namespace

void DailyQuestManager::init(int maxBlockExp) {
    reportingFailure([&] {
        const DateTime today = now().date();
        // With no stored date, yesterday stands in, so the comparison below draws a new list at
        // once.
        if (!prefs().hasKey(dailyQuestDtKey)) prefs().setDate(dailyQuestDtKey, today - TimeSpan::days(1));
        const std::optional<DateTime> drawn = prefs().getDate(dailyQuestDtKey);
        // Only this class writes the key, always as a number.
        if (!drawn) throw std::runtime_error("The date of the daily quests is not a number");
        // Only a later date draws again. A list drawn on the 5th is loaded for the rest of the
        // 5th, and also if the clock is set back to the 4th.
        if (today > *drawn) {
            setNewDailyQuest(maxBlockExp);
        } else {
            loadDailyQuestData(maxBlockExp);
        }
    });
}

void DailyQuestManager::setNewDailyQuest(int maxBlock) {
    const DateTime today = now().date();
    prefs().setDate(dailyQuestDtKey, today);
    saveDailyQuestData(quest_rules::questsFor(today.dayOfWeek(), maxBlock));
}

void DailyQuestManager::loadDailyQuestData(int maxBlock) {
    // Makes the list present but empty before parsing. If parsing throws, the list stays empty,
    // and `getToadayQuest` returns that instead of running `init` again.
    dailyQuest.emplace();
    if (prefs().hasKey(dailyQuestDataKey)) {
        dailyQuest = listFromJson<DailyQuestData>(prefs().getString(dailyQuestDataKey), listKey);
        for (DailyQuestData& quest : *dailyQuest) {
            // A spoilt file must neither overflow a count nor take diamonds away with a claim.
            quest.progress = std::clamp(quest.progress, -highestProgress, highestProgress);
            quest.reward = std::max(quest.reward, 0);
        }
    } else {
        // The date says today but no list was stored with it, so one is drawn now.
        setNewDailyQuest(maxBlock);
    }
}

void DailyQuestManager::updateDailyQuestData(int type, int count) {
    reportingFailure([&] {
        // An absent list makes `value()` throw, so a report that comes before `init` is logged and
        // dropped.
        const bool counted = quest_rules::report(dailyQuest.value(), type, count);
        // Videos are also watched outside a game, where no save follows.
        if (counted && type == DailyQuestTypes::Video) saveDailyQuestData();
    });
}

void DailyQuestManager::resetMaxBlock(int maxBlock) {
    reportingFailure([&] {
        quest_rules::rearmBlockQuest(dailyQuest.value(), maxBlock);
        saveDailyQuestData();
    });
}

void DailyQuestManager::saveDailyQuestData() {
    // An absent list writes nothing, which leaves the stored copy as it was.
    if (dailyQuest) prefs().setString(dailyQuestDataKey, listToJson(*dailyQuest, listKey));
}

// Replaces the whole list, so the caller's copy must be up to date or it undoes newer progress.
void DailyQuestManager::saveDailyQuestData(DailyQuest dqList) {
    dailyQuest = std::move(dqList);
    saveDailyQuestData();
}

void DailyQuestManager::onFBEvent() {
    // Only the date goes. The list in memory stays in use until the next `init`, which finds no
    // date and draws a new one.
    prefs().deleteKey(dailyQuestDtKey);
}

// Returns a copy, so changes to it count only once they are saved back. The completion check is
// called for its side effect on the All quest, and the fallback covers an `init` that failed.
DailyQuest DailyQuestManager::getToadayQuest() {
    if (!dailyQuest) init(getMaxBlockValue());
    isAllDailyQuestCompleted();
    return dailyQuest.value_or(DailyQuest());
}

int DailyQuestManager::getTargetBlockExp() {
    // Nothing is caught here: this throws when the list is absent or has no Block quest.
    return quest_rules::questOfType(dailyQuest.value(), DailyQuestTypes::Block).target;
}

bool DailyQuestManager::isAnyDailyQuestCompleted() {
    // Collected quests do not count, only those whose reward is still waiting.
    return dailyQuest && std::ranges::count(*dailyQuest, DailyQuestStatus::Completed, &DailyQuestData::status) > 0;
}

// Goes by the statuses, not by the All quest's count. With Merge, powerups and Video collected and
// Block disabled, the All quest completes. The change is made in memory only, and an empty list
// also gives true.
bool DailyQuestManager::isAllDailyQuestCompleted() {
    if (!dailyQuest) return false;
    const auto isOpen = [](const DailyQuestData& quest) { return quest.status == DailyQuestStatus::InProgress; };
    for (const DailyQuestData& quest : *dailyQuest) {
        if (isOpen(quest) && quest.type != DailyQuestTypes::All) return false;
    }
    // Only the All quest can still be open.
    if (const auto all = std::ranges::find_if(*dailyQuest, isOpen); all != dailyQuest->end()) {
        all->status = DailyQuestStatus::Completed;
    }
    return true;
}

int DailyQuestManager::getMaxBlockValue() {
    const std::string& savedGame = globals().userProfile.savedGame;
    try {
        if (!savedGame.empty()) return fromJson<SavedGame>(savedGame).maxBlockExp;
    } catch (const JsonError& error) {
        log::error("DailyQuest Exception in loading Saved Game: {}", error.what());
        if (uiGlobals().isDeveloperUser) showInfo("DailyQuest Load Game Exception", messageAndTrace(error));
    }
    // No saved game, or an unreadable one, counts as block 1, for which the quest rules give the
    // beginner target.
    return 1;
}

void DailyQuestManager::test() {
    const DateTime today = now().date();
    for (int i = 0; i < 7; ++i) {
        const int day = (today + TimeSpan::days(i)).dayOfWeek();
        log::debug("day ibt: {}, day: {}", day, dayNames.at(static_cast<std::size_t>(day)));
    }
}

}  // namespace solvary
