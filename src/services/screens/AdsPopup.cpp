/*
 * Shows one promotional popup whose kind decides the icon, the content and what OK leads to. OK
 * records the choice in the popup object, lets `PopupRules` act on it and, after a short delay,
 * `followInvitation` opens the login, the share sheet or the store page. Login and rating end in
 * `pop`, whereas sharing leaves the popup open so that a reward can be claimed. `isRewardPending`
 * carries that claim from `shareGame` to `onBtnClaimClick`.
 */
#include "services/screens/AdsPopup.h"

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/NativeShareOlder.h"
#include "foundation/util/Utillites.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "shell/Economy.h"
#include "shell/PopupRules.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {
namespace {

constexpr float okDelay = 0.2f;
constexpr float claimDelay = 4;

// Only the presence of the key counts, not its value. `onBtnClaimClick` writes it, which ends the
// offer for later openings too.
bool isShareRewardOpen() {
    return !prefs().hasKey(UIGlobals::shareRewardKey);
}

int shareReward() {
    return globals().gameEconmy.rewardShare.hints;
}

// A kind that is neither login nor review gets the share icon, even an unknown one.
const char* iconOf(const std::string& kind) {
    if (kind == PopUpType::FB_LOGIN) return "icons/profile";
    if (kind == PopUpType::APP_REVIEW) return "icons/star";
    return "icons/share";
}

}  // namespace

void AdsPopup::build() {
    panel = &kit::dialog(*this, "");
    picture = &kit::area(*panel, 320);
    kit::halo(*picture, 440);
    icon = &kit::icon(*picture, {}, 256);
    prize = &panel->add<Prize>(420.f);
    message = &kit::message(*panel);
    btnOk = &kit::button(*panel, "", HANDLER(onBtnOKClick));
    btnClaim = &kit::button(*panel, "CLAIM", HANDLER(onBtnClaimClick));
    btnNoThanks = &kit::linkButton(*panel, "No thanks", HANDLER(OnBtnBack));
}

void AdsPopup::onOpen() {
    const PopUp& popup = data.popupObj;
    // The prize takes the place of both picture and message, and only for a share invitation whose
    // reward is still unclaimed.
    const bool showsPrize = popup.PopUpType == PopUpType::SHARE && isShareRewardOpen();
    panel->title().setText(popup.Title);
    icon->setSprite(iconOf(popup.PopUpType));
    picture->setActive(!showsPrize);
    prize->setAmount(shareReward());
    prize->setActive(showsPrize);
    message->setText(showsPrize ? "" : popup.Message);
    message->setActive(!showsPrize);
    btnOk->setText(popup.BtnOkText);
    offerClaim(false);
    // An earlier opening may have ended with either flag set; a leftover `isOkPending` would make
    // OK dead.
    isOkPending = isRewardPending = false;
    checkAndSetWinterLayout(*panel);
}

void AdsPopup::onBtnOKClick() {
    // The first tap sets the flag and goes on; further taps during the delay find it set and
    // return, so the action runs once.
    if (std::exchange(isOkPending, true)) return;
    data.popupObj.BtnOkPressed = true;
    PopupRules::instance().performActionOnPopUp(data.popupObj);
    tween::after(opening, okDelay, [this] { followInvitation(); });
}

void AdsPopup::followInvitation() {
    // Sharing does not close the popup, so OK has to work again afterwards.
    isOkPending = false;
    if (data.popupObj.PopUpType == PopUpType::FB_LOGIN) return fbLogin();
    if (data.popupObj.PopUpType == PopUpType::SHARE) return shareGame();
    showRateUs();
    pop();
}

void AdsPopup::showRateUs() {
    try {
        Utillites::openStorePage();
    } catch (const std::exception&) {
        Utillites::openStorePage();
    }
}

void AdsPopup::fbLogin() {
    // The result is ignored: the popup closes however the login ended, after `onFbScreenPop` has
    // refreshed the developer flag.
    const auto onPop = opening.guarded([this](bool) { onFbScreenPop(); });
    screens().pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Login, .onPop = onPop});
}

void AdsPopup::onFbScreenPop() {
    uiGlobals().isDeveloperUser = ProfileWriter::instance().isDeveloper();
    pop();
}

void AdsPopup::shareGame() {
    try {
        NativeShareOlder::imageShare(Texts::shareTextGame, NativeShareOlder::promotionalPicture());
    } catch (const std::exception& ex) {
        log::error("Could not share the game: {}", ex.what());
    }
    // Nobody tells us whether the player did share, so having had the chance is enough.
    isRewardPending = isShareRewardOpen();
    // The claim is offered after four seconds or on the return to the game, whichever comes first.
    // The timer covers the case in which no pause is reported.
    if (isRewardPending) tween::after(opening, claimDelay, [this] { offerClaim(true); });
}

void AdsPopup::onPause(bool paused) {
    // Without the pending test, each return to the game would bring up the claim button, even when
    // nothing was shared.
    if (!paused && isRewardPending) offerClaim(true);
}

// The claim button and the pair of OK and "No thanks" are never active together.
void AdsPopup::offerClaim(bool offered) {
    btnClaim->setActive(offered);
    btnOk->setActive(!offered);
    btnNoThanks->setActive(!offered);
}

void AdsPopup::onBtnClaimClick() {
    playClick();
    // Clearing the flag before paying makes a second tap worth nothing, even while the info dialog
    // is still on its way.
    if (!std::exchange(isRewardPending, false)) return;
    // From here on `isShareRewardOpen` is false, so sharing again sets no new reward pending.
    prefs().setInt(UIGlobals::shareRewardKey, Status::YES);
    Economy::instance().giveCurrency(shareReward());
    showInfo("REWARD", fmt::format("You have been rewarded with {} Diamonds.", shareReward()),
             opening.guarded([this] { pop(); }));
}

void AdsPopup::OnBtnBack() {
    playClick();
    data.popupObj.BtnCancelPressed = true;
    PopupRules::instance().performActionOnPopUp(data.popupObj);
    pop();
}

}  // namespace solvary
