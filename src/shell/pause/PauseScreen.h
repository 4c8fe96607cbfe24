/*
 * Declares the pause menu: `build` lays it out once, and `onOpen` brings it up to date at each
 * push with a fitting record.
 */
#pragma once

#include "shell/pause/SoundSwitches.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

/// The menu over a game in progress.
class PauseScreen : public ScreenOf<PauseScreenData> {
    void build() override;
    void onOpen() override;

    void OnBtnBack() override;
    void OnBtnHomeClick();
    void onBtnSettingsClick();
    void onBtnRestartClick();
    void onBtnProfileClick();
    void onBtnShareClick();
    void onResetConfirmation();

    // These stay null until they are set, so code that runs earlier must not use them.
    kit::Dialog* panel = nullptr;
    SoundSwitches* switches = nullptr;
    Button* btnShare = nullptr;
    Button* btnProfile = nullptr;
};

}  // namespace solvary
