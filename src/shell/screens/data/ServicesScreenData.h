#pragma once

#include <functional>
#include <string>

#include "foundation/records/PopUp.h"
#include "platform/Owner.h"

namespace solvary {

struct VideoAdData {
    std::function<void(bool isGiveReward)> onPop{};
    /// One of `AdPlacements`.
    std::string adPlacement{};
};

struct AdBreakScreenData {
    Action showInterstial{};
    /// The break is over.
    Action onPop{};
};

struct NotificationRewardScreenData {
    /// Gets whether the player goes on to the permission request.
    std::function<void(bool isAllow)> onPop{};
};

struct AdsPopupData {
    Action onPop{};
    PopUp popupObj{};
    bool isNative = false;
};

}  // namespace solvary
