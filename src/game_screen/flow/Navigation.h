#pragma once

#include <string>

#include "platform/Owner.h"

namespace solvary {

class GameUIManager;

/// The ways out of the game: the buttons that open a screen over it, and what happens before and after any screen.
class Navigation : private Owner {
public:
    explicit Navigation(GameUIManager& ui) : ui(ui) {}

    void onBtnPauseClick();
    void onBtnVideoAdClick();
    void onBtnProfileClick();
    void onBtnLeaderboardClick();
    void onBtnSettingsClick();
    void onBtnShopIconClick() { openShopFor("GP_Shop_Dia_Click"); }
    void onBtnShopDiaClick() { openShopFor("GP_Shop_Click"); }
    void showShop();

    /// Saves, holds the adverts back and remembers who is playing.
    void bottomStripBtnClickConfig();
    /// Refreshes the display, or reloads the scene when the screen has put another player's profile in place.
    void onScreenPop();
    /// `onScreenPop`, to hand to a screen.
    Action whenClosed();

    /// The daily reward or the house popup, when one is due.
    void showSceneStartPopup();
    void onReturnFromBG();
    /// Asks for a rating after a large merge, without waiting for the prompt queue. Answers whether it will.
    bool checkAndShowRatePopUp(int mergeCount);
    /// An ad break is a good moment to give a long-running scene a fresh start.
    void checkAndReloadScene();

private:
    /// Clicks and prepares for a screen; false while the buttons are not to be used.
    bool acceptTap();
    void holdAdverts();
    void openShopFor(const char* event);
    void showDailyReward();
    void onVideoAdPop(bool isGiveReward);

    GameUIManager& ui;
    std::string userId;
};

}  // namespace solvary
