#pragma once

#include <functional>
#include <vector>

#include "foundation/records/MilestoneDef.h"
#include "foundation/records/PopUp.h"
#include "platform/Geometry.h"
#include "platform/Owner.h"

namespace solvary {

class Label;
class Node;

struct DailyQuestScreenData {
    Action onPop{};
};

struct DailyRewardData {
    Action onPop{};
    /// Show the dialog at once, without its pop-in.
    bool isAnimOff = false;
};

struct DoubleUpScreenData {
    int blockExp = 1;
    /// The offer is for the best block itself.
    bool isMaxDU = false;
    MilestoneDef milestoneObj{};
    std::function<void(int price, bool doubled)> onPop{};
};

struct BlockSelectionScreenData {
    std::function<void(int chosenExp)> onPop{};
    std::vector<int> blocksExp{};
    std::vector<int> blocksCost{};
};

struct DiamondsColletionScreenData {
    /// Where on the canvas the counter's icon is, and its size.
    Vec2 topBannerCoinPos{};
    Vec2 topBannerCoinSize{};
    Ref<Label> coinText{};
    int coinsAdded = 0;
    Action onPop{};
};

struct DiamondsAnimScreenData {
    Ref<Node> source{};
    /// The counter's icon and label.
    Ref<Node> destination{};
    Ref<Label> targetText{};
    int coinsAdded = 0;
    Action onPop{};
};

struct ShopData {
    Action onPop{};
    bool isFromLevelEnd = false;
};

struct ReviewUsScreenData {
    Action onPop{};
    /// The store's own review sheet is available.
    bool isNative = false;
    PopUp popupObj{};
};

}  // namespace solvary
