#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Opens nearly every dialog of the game with canned data, and nudges the values that decide how they look.
class DevDialogsTestScreen : public DevScreen<DevDialogsTestScreenData> {
private:
    void build() override;
    void onOpen() override;
    std::vector<dev::MenuEntry> dialogEntries();
    std::vector<dev::MenuEntry> toolEntries();

    void OnBtnAdBreak();
    void OnBtnDiamondsAnim();
    void OnBtnNativeRate();
    void OnBtnCoinAnim();
    void OnBtnSetTble80();
    void OnBtnSetTble220();
    void OnBtnAdaptiveBannerChange();
    void OnBtnBannerPosChange();
    void OnBtnDeleteAllPrefs();
    void onBtnAnimChnageClick();
    void OnBtnPush();
    void onBtnABTest(const std::string& text);
    void showAnimType();

    /// The blocks that the window's test shows leaving and arriving.
    int eliminatedExp = 87;
    int addedExp = 93;
    kit::DiamondCounter* diamonds = nullptr;
    /// Where the test flight of diamonds starts: one diamond's room in the middle.
    Node* diamondSource = nullptr;
    Label* selectedAnimText = nullptr;
};

}  // namespace solvary
