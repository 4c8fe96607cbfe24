/*
 * Opens the screens that lie over the game, on a tap or when a popup is due, and restores the game
 * when they close. Before a screen, interstitials are blocked and the player's id is remembered;
 * afterwards onScreenPop lifts the block and compares the ids. A different id means another
 * profile was loaded, so the scene is reloaded instead of refreshed. Every path that ends in
 * onScreenPop must therefore go through holdAdverts first.
 */
#include "game_screen/flow/Navigation.h"

#include "board/GameCore.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/GameUIManager.h"
#include "platform/Clock.h"
#include "platform/engine/Stage.h"
#include "services/prompts/InAppReviewAndroid.h"
#include "shell/Diamonds.h"
#include "shell/PopupRules.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"
#include "shell/screens/data/MetaScreenData.h"
#include "shell/screens/data/ServicesScreenData.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {
namespace {

constexpr TimeSpan longestSceneLife = TimeSpan::minutes(14);
constexpr int largeMerge = 5;
constexpr float rateDelay = 0.6f, rateDelayAfterPraise = 2.1f;

}  // namespace

// --- The buttons ---

bool Navigation::acceptTap() {
    // A refused tap has no effect at all: no sound, no save and no block on the adverts.
    if (ui.milestones.isCelebrating()) return false;
    sounds().playClickEffects();
    bottomStripBtnClickConfig();
    return true;
}

void Navigation::onBtnPauseClick() {
    if (acceptTap()) screens().pushScreen(ScreenType::PauseScreen, PauseScreenData{.onPop = whenClosed()});
}

void Navigation::onBtnProfileClick() {
    // The id is current because acceptTap has just stored it through holdAdverts.
    if (acceptTap()) screens().pushScreen(ScreenType::Profile, ProfileData{.userId = userId, .onPop = whenClosed()});
}

void Navigation::onBtnLeaderboardClick() {
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
    if (acceptTap()) screens().pushScreen(ScreenType::LeaderBoard, LeaderboardData{.onPop = whenClosed()});
}

void Navigation::onBtnSettingsClick() {
    if (!acceptTap()) return;
    screens().pushScreen(ScreenType::Settings,
                         SettingsData{.playTime = ui.clock.secondsSinceAdBreakCheck(), .onPop = whenClosed()});
}

void Navigation::openShopFor(const char* event) {
    // Tests the celebration itself instead of calling acceptTap, because showShop already does the
    // preparation and the game would be saved twice.
    if (ui.milestones.isCelebrating()) return;
    sounds().playClickEffects();
    showShop();
    Analytics::instance().logAnalyticsEvents(event, true);
}

void Navigation::showShop() {
    bottomStripBtnClickConfig();
    diamonds::openShop(whenClosed());
}

void Navigation::onBtnVideoAdClick() {
    if (!acceptTap()) return;
    // The close goes to onVideoAdPop and not straight to onScreenPop, as a watched video still has
    // its reward to give.
    diamonds::showVideo(AdPlacements::GameScreen, guarded([this](bool rewarded) { onVideoAdPop(rewarded); }));
}

void Navigation::onVideoAdPop(bool isGiveReward) {
    if (!isGiveReward) return onScreenPop();
    // Adverts stay held until the reward has been given and its own callback runs onScreenPop.
    diamonds::grantVideoReward(whenClosed());
}

// --- Before and after a screen ---

void Navigation::holdAdverts() {
    globals().blockInterstitialAds = true;
    // Must be refreshed together with the block: an outdated id would make onScreenPop reload the
    // scene for the same player.
    userId = globals().userProfile.userId;
}

void Navigation::bottomStripBtnClickConfig() {
    holdAdverts();
    ui.savePlayerProgress(false);
}

Action Navigation::whenClosed() {
    return guarded([this] { onScreenPop(); });
}

void Navigation::onScreenPop() {
    // Lifted before the id is compared, so the block does not outlive a reload.
    globals().blockInterstitialAds = false;
    uiGlobals().isDeveloperUser = ProfileWriter::instance().isDeveloper();
    if (globals().userProfile.userId != userId) {
        // This board must not be written over the other player's game.
        ui.core.gameCanSave = false;
        return stage().reloadScene();
    }
    ui.initUserProgress();
    ui.checkAndShowFreeNotiOnBtns();
}

// --- Without being asked ---

void Navigation::showDailyReward() {
    screens().pushScreen(ScreenType::DailyRewardManager, DailyRewardData{.onPop = whenClosed(), .isAnimOff = true});
}

void Navigation::showSceneStartPopup() {
    auto& rules = PopupRules::instance();
    // The daily reward takes precedence, but only if a rewarded video is ready; otherwise the
    // house popup gets its chance.
    if (rules.isNewDailyRewardAvailable(true) && Adverts::instance().isRewardedVideoAvailable()) {
        holdAdverts();
        return showDailyReward();
    }
    const PopUp popUpObj = rules.getPopUp();
    const bool cannotShare = device().info().isIPad();
    // Returns before holdAdverts, because with no screen to close nothing would lift the block.
    if (!popUpObj.doShow || (cannotShare && popUpObj.PopUpType == PopUpType::SHARE)) return;
    holdAdverts();
    screens().pushScreen(ScreenType::AdsPopup, AdsPopupData{.onPop = whenClosed(), .popupObj = popUpObj});
}

void Navigation::onReturnFromBG() {
    if (screens().stackCount() > 0 || !PopupRules::instance().doShowDRFromBG()) return;
    bottomStripBtnClickConfig();
    showDailyReward();
}

bool Navigation::checkAndShowRatePopUp(int mergeCount) {
    auto& rules = PopupRules::instance();
    if (mergeCount < largeMerge || !rules.doShowRatePopUpOnMerge() || screens().stackCount() > 0) return false;
    auto* storeReview = InAppReviewAndroid::find();
    // Started before the delay below, which gives the store's sheet time to get ready.
    if (storeReview) storeReview->initFlow();
    const PopUp popup = rules.getRatePopUp();
    if (!popup.doShow) return false;

    // Held from the decision on, so no interstitial can slip in during the delay.
    holdAdverts();
    // With a minimum of 7, a merge of 5 waits 0.6 seconds and a merge of 7 waits 2.1, leaving time
    // for the praise.
    const float delay = mergeCount < uiGlobals().minComboCountForAnim ? rateDelay : rateDelayAfterPraise;
    const AdsPopupData data{.onPop = whenClosed(), .popupObj = popup, .isNative = storeReview != nullptr};
    tween::after(*this, delay, [this, data] {
        screens().pushScreen(ScreenType::RateUsScreen, data);
        // A screen that was refused never calls back, and the adverts would stay held.
        if (!screens().isOpen(ScreenType::RateUsScreen)) onScreenPop();
    });
    return true;
}

void Navigation::checkAndReloadScene() {
    // Blocked adverts mean that a screen is open or about to open, which a reload would destroy.
    // At exactly 14 minutes the scene still stays.
    if (globals().blockInterstitialAds || now() <= uiGlobals().sceneLoadTime + longestSceneLife) return;
    // The player should not notice.
    uiGlobals().gameStartSoundMuted = true;
    uiGlobals().gameStartScreenEnable = false;
    // The name has to be taken before "Empty" replaces the current scene.
    globals().nextScene = stage().sceneName();
    Analytics::instance().logAnalyticsEvents("SceneReload", true);
    stage().loadScene("Empty");
}

}  // namespace solvary
