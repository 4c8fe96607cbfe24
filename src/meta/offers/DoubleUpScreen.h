#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

class BlockDummy;
class DotsLoaderController;
class DoubledBlock;

/// Offers to double a block for diamonds or a video. The caller charges the price and changes the board.
/// Built anew for each offer.
class DoubleUpScreen : public ScreenOf<DoubleUpScreenData> {
public:
    void OnBtnBack() override;

protected:
    void build() override;
    void onOpen() override;

private:
    void animStart();
    void updateVideoBtnStatus();

    void onBtnDouble();
    void onBtnVideoAdClick();
    void onBtnShop();
    void onScreenPop();
    void pop(bool isDouble, bool isRv);

    kit::Dialog* dialog = nullptr;
    Label* userCoinText = nullptr;
    BlockDummy* currentBlock = nullptr;
    Image* arrow = nullptr;
    DoubledBlock* x2Block = nullptr;
    kit::ExButton* btnDouble = nullptr;
    kit::ExButton* btnVideo = nullptr;
    DotsLoaderController* dotsLoaderController = nullptr;
    Button* thanksBtn = nullptr;

    /// Which entrance the doubled block makes: turning round and crowned, or popping in.
    bool FlipAnim = true;
    int requiredCoins = 0;
};

}  // namespace solvary
