// Today's quests, as the preferences keep them until the next day.
#include <cstdlib>

#include "foundation/records/DailyQuestData.h"
#include "foundation/records/RecordJson.h"
#include "fuzz/FuzzGame.h"
#include "meta/quests/DailyQuestManager.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace solvary::fuzz {
namespace {

constexpr const char* dataKey = "dailyQuestDataKey";
constexpr const char* dateKey = "dailyQuestDt";
constexpr int highestProgress = 1'000'000;
constexpr int reachedBlock = 9;

/// Counts stay in range, rewards give, and what is stored reads back as the quests in memory.
void checkQuests(DailyQuestManager& quests, int mostProgress) {
    const DailyQuest today = quests.getToadayQuest();
    for (const DailyQuestData& quest : today) {
        require(std::abs(quest.progress) <= mostProgress,
                fmt::format("a quest's progress is out of range: {} of {}", quest.progress, quest.type));
        require(quest.reward >= 0, "a quest takes diamonds away");
    }
    quests.saveDailyQuestData();
    if (prefs().hasKey(dataKey)) {
        const std::string stored = prefs().getString(dataKey);
        require(listFromJson<DailyQuestData>(stored, "DailyQuestDataList") == today,
                "the quests do not read back as they were");
    }
}

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    std::vector<std::string> seeds;
    DailyQuestManager& quests = DailyQuestManager::instance();
    for (const int block : {1, reachedBlock, 40}) {
        prefs().deleteKey(dateKey);
        quests.init(block);
        quests.updateDailyQuestData(DailyQuestTypes::Merge, 3);
        quests.saveDailyQuestData();
        seeds.push_back(prefs().getString(dataKey));
    }
    return seeds;
}

void readInput(FuzzGame& game, std::string_view input) {
    DailyQuestManager& quests = DailyQuestManager::instance();
    prefs().setDate(dateKey, now().date());
    prefs().setString(dataKey, input);
    quests.init(reachedBlock);
    checkQuests(quests, highestProgress);
    // What a game and the quests' screen do with them.
    constexpr int merges = 3;
    for (const int type : {DailyQuestTypes::Merge, DailyQuestTypes::Block, DailyQuestTypes::Video}) {
        quests.updateDailyQuestData(type, merges);
    }
    quests.resetMaxBlock(reachedBlock + 1);
    quests.isAnyDailyQuestCompleted();
    quests.isAllDailyQuestCompleted();
    // Each quest that the reports completed counts once more for the All quest.
    checkQuests(quests, highestProgress + static_cast<int>(quests.getToadayQuest().size()));
    game.check();
}

}  // namespace solvary::fuzz
