#pragma once

#include "meta/cards/CardCollectionManager.h"
#include "meta/quests/DailyQuestManager.h"

namespace solvary {

/// The meta-game's long-lived objects.
struct MetaModule {
    DailyQuestManager quests;
    CardCollectionManager cards;
};

}  // namespace solvary
