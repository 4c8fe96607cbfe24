/*
 * Runs the pause menu over a game: it builds the buttons once, adapts them at each opening and
 * leaves by resuming, going home or restarting. Each of these ways out also asks for an
 * interstitial ad. Settings, the profile and the restart question are pushed on top of the menu,
 * and their callbacks lead back into it.
 */
#include "shell/pause/PauseScreen.h"

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/NativeShareOlder.h"
#include "platform/Device.h"
#include "platform/engine/Stage.h"
#include "shell/pause/GameReset.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {
namespace {

constexpr float shareCooldown = 2;

kit::ExButton& menuButton(Node& parent, Sprite icon, std::string text, Handler handler,
                          Color ink = kit::palette::blue) {
    auto& button = kit::button(parent, std::move(text), std::move(handler), ink, {640, 140});
    button.setIcon(std::move(icon));
    return button;
}

void askForInterstitial() {
    Adverts::instance().showInterstitial(AdPlacements::PausedScreen);
}

}  // namespace

void PauseScreen::build() {
    panel = &kit::dialog(*this, "PAUSED");
    panel->setGap(kit::space::s);
    switches = &panel->add<SoundSwitches>();
    kit::area(*panel, kit::space::l);
    menuButton(*panel, "icons/play", "RESUME", HANDLER(OnBtnBack), kit::palette::green);
    menuButton(*panel, "icons/home", "HOME", HANDLER(OnBtnHomeClick));
    menuButton(*panel, "icons/settings", "SETTINGS", HANDLER(onBtnSettingsClick));
    // This button and the next are kept, since `onOpen` decides on their visibility.
    btnShare = &menuButton(*panel, "icons/share", "SHARE", HANDLER(onBtnShareClick));
    btnProfile = &menuButton(*panel, "icons/profile", "PROFILE", HANDLER(onBtnProfileClick));
    menuButton(*panel, "icons/restart", "RESTART", HANDLER(onBtnRestartClick), kit::palette::red);
}

void PauseScreen::onOpen() {
    // The menu is built once, so the switches have to be read again in case a setting was changed
    // elsewhere since.
    switches->refresh();
    btnShare->setActive(!device().info().isIPad());
    btnProfile->setActive(uiGlobals().isDeveloperUser);
    checkAndSetWinterLayout(*panel);
}

// RESUME and the return from the profile both end here. `raiseOnPop` tells whoever opened the menu
// that it is over, which `close` is not relied on to do.
void PauseScreen::OnBtnBack() {
    playClick();
    askForInterstitial();
    raiseOnPop();
    close();
}

void PauseScreen::OnBtnHomeClick() {
    playClick();
    // The last move may have played out behind this screen, after the save that opened it.
    if (auto* hud = GameHud::find()) hud->savePlayerProgress(false);
    // Asked for while the game scene is still the active one, before the change to the home scene
    // is requested.
    askForInterstitial();
    stage().loadScene("Home");
}

void PauseScreen::onBtnSettingsClick() {
    playClick();
    // The settings screen has the same switches: without this, the pause menu below would go on showing a sound, music
    // or vibration setting that the player has just changed there.
    screens().pushScreen(ScreenType::Settings, SettingsData{.onPop = guarded([this] { switches->refresh(); })});
}

void PauseScreen::onBtnRestartClick() {
    playClick();
    // Texts, colours and callbacks go by position, so YES is the red button that resets. NO has an
    // empty callback and leaves the game as it is.
    screens().pushScreen(
        ScreenType::ChoiceDialogSmallTwoBtns,
        ChoiceDialogSmallTwoBtnsData{.title = "Restart Game",
                                     .message = "Are you sure?\n Progress will be reset.",
                                     .buttonTexts = {"YES", "NO"},
                                     .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                                     .buttonCallbacks = {guarded([this] { onResetConfirmation(); }), {}}});
}

void PauseScreen::onResetConfirmation() {
    // `resetGame` also lifts the block on interstitial ads, so it is off by the time the ad is
    // asked for.
    resetGame(data.time);
    askForInterstitial();
}

void PauseScreen::onBtnProfileClick() {
    playClick();
    // Closing the profile doesn't return to the menu but resumes the game, through the same steps
    // as RESUME.
    screens().pushScreen(ScreenType::Profile, ProfileData{.userId = globals().userProfile.userId,
                                                          .onPop = opening.guarded([this] { OnBtnBack(); })});
}

void PauseScreen::onBtnShareClick() {
    playClick();
    // Locks the button for two seconds, so that a quick second tap doesn't share and report twice.
    // The timer unlocks it whether or not anything was shared.
    btnShare->setInteractable(false);
    tween::after(*btnShare, shareCooldown, [this] { btnShare->setInteractable(true); });

    NativeShareOlder::imageShare(Texts::shareTextGame, NativeShareOlder::promotionalPicture());
    Analytics::instance().logEvent(StandardEvents::share, {{"Native Share", 1}});
    Analytics::instance().sendAttributionEvent("af_share", {{"af_description", "Native"}});
}

}  // namespace solvary
