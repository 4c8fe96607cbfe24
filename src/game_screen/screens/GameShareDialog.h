#pragma once

#include <optional>

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

class Showcase;

/// Shares the best score with a picture of the game. The first share ever earns diamonds.
class GameShareDialog : public ScreenOf<GameShareScreenData> {
private:
    void build() override;
    void onOpen() override;
    void offerReward();
    void onBtnShare();
    void onShared();
    void onCoinsAnimEnd();

    kit::Dialog* panel = nullptr;
    Showcase* showcase = nullptr;
    Node* scoreRect = nullptr;
    Label* scoreText = nullptr;
    Label* infoText = nullptr;
    Node* infoTextDiamondImage = nullptr;
    int rewardCount = 0;
    bool isReward = false;
    bool waitingForShare = false;
    std::optional<Vec2> dialogOrgPos;
};

}  // namespace solvary
