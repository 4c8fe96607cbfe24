#pragma once

#include <vector>

#include "foundation/records/DailyQuestData.h"

namespace solvary {

/// One day's quests.
using DailyQuest = std::vector<DailyQuestData>;

namespace quest_rules {

/// The quests of that day of the week (0 is Sunday) for a player whose highest block is `maxBlock`.
DailyQuest questsFor(int dayOfWeek, int maxBlock);

/// Throws std::out_of_range when the day has no quest of that type.
DailyQuestData& questOfType(DailyQuest& day, int type);

/// Adds to a count; for the Block quest, `count` is the exponent just made. False when the quest is no longer in
/// progress, and nothing changed.
bool report(DailyQuest& day, int type, int count);

/// Opens the Block quest again for a game that starts from that block.
void rearmBlockQuest(DailyQuest& day, int maxBlock);

}  // namespace quest_rules
}  // namespace solvary
