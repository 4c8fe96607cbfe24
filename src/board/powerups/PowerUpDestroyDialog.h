#pragma once

#include <vector>

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/BoardScreenData.h"

namespace solvary {

/// Offers to go on from a full board with a power-up. It only answers with the choice; using it is what costs.
class PowerUpDestroyDialog : public ScreenOf<PowerUpDestroyDialogData> {
public:
    void OnBtnBack() override;
    /// The shuffle is not on offer, so no button leads here.
    void onBtnPowerupShuffle();

private:
    struct Offer {
        int powerUpType;
        kit::ExButton* button;
    };

    void build() override;
    void onOpen() override;
    void refresh();
    void onScreenPop();

    void onBtnPowerupDestroy();
    void onBtnPowerupSwap();
    void onBtnPowerupBomb();
    void choose(int powerUpType);
    void onBtnShopOpen();
    void onBtnVideoAdClick();
    void onVideoAdPop(bool isGiveReward);
    void onBtnHelpClick();
    void pop(int powerUpType);

    kit::Dialog* panel = nullptr;
    kit::DiamondCounter* userDiaText = nullptr;
    kit::ExButton* videoBtn = nullptr;
    std::vector<Offer> offers;
};

}  // namespace solvary
