#pragma once

#include "foundation/kit/Controls.h"
#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

/// The offer on a full board: a missile for diamonds or, once per game, for a video. It only reports the choice.
class OOMPowerupScreen : public ScreenOf<OOMPowerupScreenData> {
public:
    void OnBtnBack() override;
    /// Earns diamonds for a video without leaving the offer.
    void onBtnVideoAdClick();

private:
    void build() override;
    void onOpen() override;

    void onBtnPowerupClick();
    void onBtnShopClick();
    void onBtnReviveRVClick();
    void showVideo(Action onReward);
    void onScreenPop();
    void pop(int type, int price);

    kit::DiamondCounter* userDia = nullptr;
    Label* msgText = nullptr;
    kit::ExButton* btnPowerup = nullptr;
    Node* lblOr = nullptr;
    Node* btnRv = nullptr;
    int cost = 0;
};

}  // namespace solvary
