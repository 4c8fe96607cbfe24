#pragma once

#include "services/screens/Prize.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {

/// The game's own promotion: an invitation to sign in, to rate or to share. The first share earns diamonds.
class AdsPopup : public ScreenOf<AdsPopupData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void onOpen() override;
    void onPause(bool paused) override;

    void onBtnOKClick();
    void followInvitation();
    static void showRateUs();
    void fbLogin();
    void onFbScreenPop();
    void shareGame();
    void offerClaim(bool offered);
    void onBtnClaimClick();
    void pop() { finish(); }

    kit::Dialog* panel = nullptr;
    Node* picture = nullptr;
    Image* icon = nullptr;
    Prize* prize = nullptr;
    Label* message = nullptr;
    kit::ExButton* btnOk = nullptr;
    Node* btnNoThanks = nullptr;
    Node* btnClaim = nullptr;

    bool isOkPending = false;
    /// The share sheet was opened, and the reward has not been claimed.
    bool isRewardPending = false;
};

}  // namespace solvary
