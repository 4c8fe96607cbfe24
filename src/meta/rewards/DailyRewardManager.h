#pragma once

#include "foundation/kit/Kit.h"
#include "foundation/records/RewardDef.h"
#include "platform/engine/Routine.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

/// The login reward: one claim per calendar day, growing over a streak of five, and doubled by a video.
class DailyRewardManager : public ScreenOf<DailyRewardData> {
public:
    void OnBtnBack() override;

protected:
    void build() override;
    void onOpen() override;

private:
    void loadDailyReward();
    void initRewardPanel();
    void setButtonsEnabled(bool enabled);
    Routine updateRemainingTime();

    void onBtnClaimClick();
    void onBtnClaim2xClick();
    void onVideoAdPop(bool status);

    void grant(const char* how, int multiplier);
    void setNextRewardDT();
    void showCoinsAnim(int rewardCount);
    void onCoinsAnimEnd();

    kit::Dialog* dialog = nullptr;
    Label* totalDiamondsText = nullptr;
    Node* days = nullptr;
    Node* offer = nullptr;
    Button* btnClaim = nullptr;
    Button* btnClaim2x = nullptr;
    Node* countdown = nullptr;
    Label* timerText = nullptr;

    /// The day to claim next, from 0.
    int currentRewardIndex = 0;
    RoutineId timerCo = 0;
};

}  // namespace solvary
