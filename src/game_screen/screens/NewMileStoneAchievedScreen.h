#pragma once

#include "game_screen/screens/parts/ClaimButtons.h"
#include "platform/Owner.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

class BlockRow;
class BlockShareButtons;
class MultiplierBar;
class RewardBadge;

/// Celebrates a new highest block and offers its reward, multiplied for a video. Whoever opened it pays.
class NewMileStoneAchievedScreen : public ScreenOf<NewMileStoneAchievedScreenData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void onOpen() override;
    void animStart();

    void offerMultiplier(int multiplier);
    void btnVideoClick();
    void onVideoPop(bool giveReward);
    void showCoinAnim();
    void pop();

    kit::Dialog* panel = nullptr;
    BlockRow* blocks = nullptr;
    Node* crownImage = nullptr;
    Label* infoText = nullptr;
    RewardBadge* reward = nullptr;
    MultiplierBar* bar = nullptr;
    ClaimButtons buttons;
    BlockShareButtons* share = nullptr;

    int rewardMultiRV = 1;
    /// The pauses between stopping the needle and opening the video.
    Owner videoDelay;
    bool isDouble = false;
    bool isClaimed = false;
};

}  // namespace solvary
