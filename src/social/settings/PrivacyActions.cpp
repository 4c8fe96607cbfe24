/*
 * Runs the privacy choices: hiding from the leaderboards, advert consent, data export and
 * deletion. Most go from a question through `begin`, which puts up the loader and locks the
 * screen, to work held by `action`, and then to `finish`, which unlocks and shows the result.
 * Deletion ends with the block screen instead when it succeeds. The export and the consent flow
 * have owners of their own and do not lock the screen.
 */
#include "social/settings/PrivacyActions.h"

#include <memory>
#include <optional>

#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/util/Utillites.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/services/AdMediation.h"
#include "services/adverts/ApplovinManager.h"
#include "shell/SoundController.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/Loader.h"
#include "shell/ports/Analytics.h"
#include "shell/screens/ScreensManager.h"
#include "social/leaderboard/LeaderboardCache.h"
#include "social/settings/DataExport.h"
#include "social/sync/ProfileSync.h"

namespace solvary {
namespace {

using Policy = Texts::PolicyContents;

// The least time the loader stays up, even if the answer comes sooner.
constexpr float resultDelay = 3;
constexpr float exportDelay = 5;
constexpr float deletionDelay = 2;
constexpr float cloudTimeOut = 15;

/// The confirming button is red when it takes something away.
void ask(const char* title, const char* message, ButtonColor confirmColor, Action onConfirm) {
    const auto cancelColor = confirmColor == ButtonColor::Red ? ButtonColor::Green : ButtonColor::Red;
    // The first button confirms. The second has an empty callback, so declining changes nothing.
    screens().pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
                         ChoiceDialogSmallTwoBtnsData{.title = title,
                                                      .message = message,
                                                      .buttonTexts = {Policy::hideYesBtn, Policy::hideNoBtn},
                                                      .buttonColors = {confirmColor, cancelColor},
                                                      .buttonCallbacks = {std::move(onConfirm), {}}});
}

// The member pointer picks which flag to set. The writer is called in any case, but hears true
// only if the value differs: hiding a visible player gives true, hiding them again gives false.
void storeFlag(int UserProfile::*flag, bool isSet) {
    auto& profile = globals().userProfile;
    const int status = isSet ? Status::YES : Status::NO;
    const bool changed = std::exchange(profile.*flag, status) != status;
    ProfileWriter::instance().updateUserProfile(profile, changed);
}

void updateHideMeStatus(bool hidden) {
    storeFlag(&UserProfile::hideMe, hidden);
    if (hidden) Analytics::instance().logAnalyticsEvents("Hide_Me", true);
}

void updateConsentStatus(bool consents) {
    storeFlag(&UserProfile::adConsent, consents);
    // Runs after the flag is stored, so the profile already holds the new choice.
    ApplovinManager::instance().updateApplovinConsent();
    if (!consents) Analytics::instance().logAnalyticsEvents("Consent_OFF", true);
}

bool writeExport(const std::string& path) {
    // Whatever standard exception writing throws ends here as false, which lets the export report
    // a failure instead of stopping the game.
    try {
        files::write(path, dataExport(globals().userProfile));
        log::debug("Persistant{}", path);
        return true;
    } catch (const std::exception& exception) {
        log::error("The data export could not be written: {}", exception.what());
        return false;
    }
}

void blockGame() {
    // A scene without screens is only passed through, and the next one blocks itself.
    if (!ScreensManager::find()) return;
    // `begin` left the screen locked and the loader up. Success does not pass through `finish`, so
    // both are undone here.
    screens().isScreenLocked = false;
    closeLoader();
    screens().showGameBlockScreen();
}

}  // namespace

bool PrivacyActions::isHidden() {
    return globals().userProfile.hideMe > 0;
}

bool PrivacyActions::hasAdConsent() {
    return globals().userProfile.adConsent > 0;
}

void PrivacyActions::onBtnHideAndShowData() {
    if (isHidden()) {
        ask(Policy::showTitle, Policy::showInfoText, ButtonColor::Green, [this] { onShowConfirmation(); });
    } else {
        ask(Policy::hideTitle, Policy::hideInfoText, ButtonColor::Red, [this] { onHideConfirmation(); });
    }
}

void PrivacyActions::onHideConfirmation() {
    begin();
    startRoutine(action, setHidden(true, Policy::hideTitle, Policy::hideSuccessText));
}

void PrivacyActions::onShowConfirmation() {
    begin();
    startRoutine(action, setHidden(false, Policy::showTitle, Policy::showSuccessText));
}

// Applies the new setting at once, sends it to the cloud and takes it back if no success is
// reported in time. An answer after 1 second is shown at 3, one after 5 seconds about a tenth
// later, and without one the wait ends at about 15.
Routine PrivacyActions::setHidden(bool hidden, const char* title, const char* successText) {
    constexpr double pollSeconds = 0.1;

    updateHideMeStatus(hidden);
    // Shared with the callback, which may still write its status after this routine has ended.
    const auto answer = std::make_shared<std::optional<int>>();
    ProfileSync::instance().writeDocument([answer](int status) { *answer = status; });

    co_await waitSeconds(resultDelay);
    for (double waited = resultDelay; !*answer && waited < cloudTimeOut; waited += pollSeconds)
        co_await waitSeconds(pollSeconds);

    // An empty answer does not equal success, so a time-out takes the same path as a reported
    // failure.
    if (*answer == Constants::Success) {
        // The saved leaderboards date from before the change and would still show the old state.
        leaderboards::clearSaveData();
        finish(title, successText);
        co_return;
    }
    // Undone through `storeFlag` rather than `updateHideMeStatus`, so taking back a change is not
    // logged as the player hiding.
    storeFlag(&UserProfile::hideMe, !hidden);
    // A write that is only late must not have the last word.
    if (!*answer) ProfileSync::instance().writeDocument();
    finish(title, Texts::noInternetMsg);
}

void PrivacyActions::onBtnTargetAds() {
    // Also after the entry's own click.
    sounds().playClickEffects();
    if (hasAdConsent()) {
        ask(Policy::consentTurnOFFTitle, Policy::consentTurnOFFInfoText, ButtonColor::Red,
            [this] { onConsentOFFConfirmation(); });
    } else {
        ask(Policy::consentTurnONTitle, Policy::consentTurnONInfoText, ButtonColor::Green,
            [this] { onConsentONConfirmation(); });
    }
}

void PrivacyActions::onConsentONConfirmation() {
    const auto consetONCallback = [this] { finish(Policy::consentTurnONTitle, Policy::consetONSuccessText); };
    begin();
    // No answer is awaited for consent: the result appears after a fixed 3 seconds, while the
    // change itself is made right away below.
    tween::after(action, resultDelay, consetONCallback);
    updateConsentStatus(true);
}

void PrivacyActions::onConsentOFFConfirmation() {
    const auto consetOFFCallback = [this] { finish(Policy::consentTurnOFFTitle, Policy::consetOFFSuccessText); };
    begin();
    tween::after(action, resultDelay, consetOFFCallback);
    updateConsentStatus(false);
}

void PrivacyActions::onBtnRequestData() {
    ask(Policy::requestTitle, Policy::requestInfoText, ButtonColor::Red, [this] { onRequestConfirmation(); });
}

void PrivacyActions::onRequestConfirmation() {
    showLoader();
    const auto path = dataPath("user_data.txt");
    // The connection is checked only once the file is written. Both results are settled now,
    // though they are acted on 5 seconds later.
    const bool canShare = writeExport(path) && Utillites::isInternetAvailable();
    tween::after(exporting, exportDelay, [path, canShare] {
        if (canShare) {
            device().share({.title = "User Data", .subject = "", .text = "", .path = path});
        } else {
            showNotice("Data Fetch Request Failed!", Texts::noInternetMsg, {}, true);
        }
        closeLoader();
    });
}

void PrivacyActions::onBtnDeleteData() {
    ask(Policy::deleteTitle, Policy::deleteInfoText, ButtonColor::Red, [this] { onDeleteConfirmation(); });
}

void PrivacyActions::onDeleteConfirmation() {
    begin();
    // Serves both the time-out and a reported failure. Whichever comes first drops the other
    // through `finish`, so the player sees one failure dialog at most.
    const auto fail = action.guarded([this] { finish(Policy::deleteTitle, Texts::noInternetMsg); });
    tween::after(action, cloudTimeOut, fail);
    // However late the deletion succeeds, and whatever is on screen by then, the game ends there.
    const auto accountDeleteCallback = [this, fail](int status) {
        // After a time-out `finish` has already dropped this guarded call, so a late failure does
        // nothing.
        if (status != Constants::Success) return fail();
        // Cancels the time-out, which would otherwise put a failure dialog over the block screen.
        action.dropPending();
        blockGame();
    };
    // The request leaves 2 seconds in, while the time-out has been running from the start, so the
    // cloud has about 13 seconds to answer. The callback is not guarded by `action`, which is why
    // it outlives the time-out.
    tween::after(action, deletionDelay, [=] { ProfileSync::instance().removeMyData(accountDeleteCallback); });
}

void PrivacyActions::showConsentFlow() {
    constexpr float startDelay = 0.3f;
    constexpr float longestWait = 4;
    constexpr float closeDelay = 0.5f;

    showLoader();
    tween::after(consentFlow, startDelay, [this] {
        // Takes the loader down after 4 seconds even if the consent flow has not reported back. If
        // it reports after 1 second, the loader goes at 1.5.
        tween::after(consentFlow, longestWait, closeLoader);
        AdMediation::instance().showConsentFlow(
            consentFlow.guarded([this] { tween::after(consentFlow, closeDelay, closeLoader); }));
    });
}

void PrivacyActions::showLoader() {
    screens().pushScreen(ScreenType::Loader, LoaderData{});
}

void PrivacyActions::begin() {
    // The loader goes up before the question is removed, so the screen beneath is not bare in
    // between. The lock comes last, after both screen changes.
    showLoader();
    screens().popScreen(ScreenType::ChoiceDialogSmallTwoBtns);
    screens().isScreenLocked = true;
}

void PrivacyActions::finish(const std::string& title, const std::string& message) {
    // Drops the time-outs and guarded answers still waiting, so that one action cannot show two
    // results.
    action.dropPending();
    screens().isScreenLocked = false;
    screens().pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
                         ChoiceDialogSmallTwoBtnsData{.title = title,
                                                      .message = message,
                                                      .buttonTexts = {Texts::ButtonsTexts::ok},
                                                      .buttonColors = {ButtonColor::Green},
                                                      .buttonCallbacks = {Action()}});
    // Closed only after the result is up, mirroring the order in `begin`.
    closeLoader();
    // Comes last, when the flags are settled: a failed hide has already been taken back, so a
    // listener reads the state that holds.
    onChange();
}

}  // namespace solvary
