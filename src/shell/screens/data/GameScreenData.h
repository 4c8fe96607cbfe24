#pragma once

#include <functional>
#include <string>

#include "foundation/format/BigInt.h"
#include "foundation/records/MilestoneDef.h"
#include "platform/Owner.h"

namespace solvary {

struct NewMileStoneAchievedScreenData {
    int newBlockExp = 1;
    MilestoneDef milestoneObj{};
    std::function<void(bool multiplierTaken)> onPop{};
    /// Ask for an interstitial on closing.
    bool doShowInter = false;
};

struct NewBlockUnlockScreenData {
    /// The highest exponent that leaves the window, and the one that joins it.
    int eliminatedBlockExp = 1;
    int addedBockExp = 1;
    Action onPop{};
    /// Ask for an interstitial on closing.
    bool doShowInterstial = false;
};

struct OOMPowerupScreenData {
    std::function<void(int powerUpType, int cost)> onPop{};
};

struct GameOverScreenData {
    /// Seconds.
    int playTime = 0;
    BigInt score{};
    Action onPop{};
};

struct NextGoalScreenData {
    int blockExp = 1;
    /// The exponent of the next goal; -1 for infinity.
    int nextBlockValue = 1;
    MilestoneDef milestoneObj{};
    std::function<void(bool multiplierEarned)> onPop{};
};

struct TileEliminationScreenData {
    int eliminatedBlockExp = 1;
    int nextBlockExp = 1;
    Action onPop{};
};

struct GameShareScreenData {
    /// As it is shown.
    std::string bestScore{};
    Action onPop{};
};

struct MiniMilestoneScreenData {
    int blockExp = 1;
    MilestoneDef milestoneObj{};
    std::function<void(bool doubled)> onPop{};
};

struct MutiMergeInfoScreenData {
    Action onPop{};
};

}  // namespace solvary
