/*
 * Shows the sign-in or sign-out buttons that fit the player's account and runs the flow behind
 * each. Facebook goes through its own screen, while Google's flows and the Apple sign-in run
 * behind a loader and come back with a status that becomes a result dialog. Closing that screen or
 * dialog calls `onFlowEnd`. The buttons do not refresh themselves when an account changes, so
 * `updateSyncBtnUI` has to be called again after a flow.
 */
#include "social/profile/SyncSection.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "platform/Device.h"
#include "shell/SoundController.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/Loader.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/screens/ScreensManager.h"
#include "social/signin/AccountLinking.h"
#include "social/signin/AppleSigninManager.h"
#include "social/signin/GoogleSignInManager.h"

namespace solvary {
namespace {

constexpr float appleDelay = 0.3f;
constexpr float googleDelay = 0.4f;

}  // namespace

SyncSection::SyncSection(std::function<void(bool)> onFlowEnd) : Stack(Axis::Down, 16), onFlowEnd(std::move(onFlowEnd)) {
    syncProgressText = &kit::label(*this, "", kit::type::body, {}, {kit::space::dialog, 70});
    const auto way = [this](const char* text, Handler handler, Color ink, const char* icon) {
        auto& button = kit::button(*this, text, std::move(handler), ink, {kit::space::dialog, 124});
        button.setIcon(icon);
        return &button;
    };
    using namespace kit::palette;
    btnFbLogIn = way("Sign in with Facebook", HANDLER(onBtnFbLoginClick), blue, "icons/profile");
    btnGoogleSignIn = way("Sign in with Google", HANDLER(onBtnGoogleSignInClick), green, "icons/profile");
    btnAppleLogIn = way("Sign in with Apple", HANDLER(onBtnAppleLoginClick), violet, "icons/profile");
    btnFbLogOut = way("Sign out of Facebook", HANDLER(onBtnFbLogoutClick), red, "icons/logout");
    btnGoogleSignOut = way("Sign out of Google", HANDLER(onBtnGoogleSignOutClick), red, "icons/logout");
    btnAppleLogOut = way("Sign out of Apple", HANDLER(onBtnAppleLogoutClick), red, "icons/logout");
}

// Facebook outranks the other two: while it is logged in, a profile that also counts as a Google
// one shows just the Facebook sign-out. With no account in force, the sign-in buttons appear
// instead.
void SyncSection::updateSyncBtnUI() {
    const auto& profile = globals().userProfile;
    const bool isIos = device().info().os == OsKind::Ios;
    const bool withFacebook = facebook().isLoggedIn();
    const bool withGoogle = !withFacebook && isSignedInWith(profile, LoginTypes::Google);
    // A profile signed in with Apple counts as synced on iOS alone. On another system the same
    // profile is offered the Facebook and Google sign-ins.
    const bool withApple = !withFacebook && isIos && isSignedInWith(profile, LoginTypes::Apple);
    const bool isSynced = withFacebook || withGoogle || withApple;

    syncProgressText->setText(isSynced ? "Progress is Synced" : "Sync your Progress");
    btnFbLogIn->setActive(!isSynced);
    btnGoogleSignIn->setActive(!isSynced);
    btnAppleLogIn->setActive(!isSynced && isIos);
    btnFbLogOut->setActive(withFacebook);
    btnGoogleSignOut->setActive(withGoogle);
    btnAppleLogOut->setActive(withApple);
}

void SyncSection::onBtnFbLoginClick() {
    openFbScreen(FBAction::Login);
}

void SyncSection::onBtnFbLogoutClick() {
    // The profile goes to the writer before the logout screen opens, so the call is made while the
    // player is still logged in.
    ProfileWriter::instance().updateUserProfile(globals().userProfile, false);
    openFbScreen(FBAction::Logout);
}

void SyncSection::openFbScreen(FBAction action) {
    sounds().playClickEffects();
    // The screen's own result is ignored: `onFlowEnd` hears true after a login and a logout alike,
    // whether or not they succeeded.
    screens().pushScreen(ScreenType::FBScreen,
                         FBScreenData{.fbAction = action, .onPop = guarded([this](bool) { onFlowEnd(true); })});
}

void SyncSection::onBtnAppleLoginClick() {
    sounds().playClickEffects();
    // This check comes before the loader goes up, so the early return leaves none behind. No flow
    // has started, and `onFlowEnd` is not called.
    if (!AppleSigninManager::instance().isAppleLoginSupported()) {
        return showNotice("Apple Sign In", "Apple sign In is supported for iOS 13 or later versions only.");
    }
    startBehindLoader(appleDelay, [this] {
        AccountLinking::instance().linkAppleAccount(guarded([this](int status) { onAppleLoginCallback(status); }));
    });
}

void SyncSection::onAppleLoginCallback(int status) {
    // Each status other than success gets the same connection message, whatever the cause.
    if (status != Constants::Success) return showResult("Apple Sign in", Texts::noInternetMsg);
    showResult("Apple Signin", "You have successfully signed in with Apple.", true);
}

void SyncSection::onBtnAppleLogoutClick() {
    sounds().playClickEffects();
    // The game only explains the steps here. The account stays as it is, so no loader, status or
    // `onFlowEnd` follows.
    screens().pushScreen(
        ScreenType::InfoDialog,
        InfoData{.title = "Apple Sign Out",
                 .infoText = "=> Go to Settings\n=> Click your iTunes user\n=> Password & Security\n=> Apple ID "
                             "logins. There you can select the app and click on Stop using Apple ID.",
                 .textAlignment = TextAnchor::LowerLeft});
}

void SyncSection::onBtnGoogleSignInClick() {
    sounds().playClickEffects();
    const auto onAuthenticationFinished = guarded([this](const GoogleSignIn::Result& result) {
        // An outcome other than `SignedIn` skips the account linking and ends as a failure, which
        // also takes the loader down.
        if (result.outcome != GoogleSignIn::Result::Outcome::SignedIn) return onGoogleLoginCallback(Constants::Failure);
        AccountLinking::instance().onGoogleLogin(result.user,
                                                 guarded([this](int status) { onGoogleLoginCallback(status); }));
    });
    // The callback is captured by copy because the flow starts 0.4 seconds later, when this
    // handler has long returned.
    startBehindLoader(googleDelay, [=] { GoogleSignInManager::instance().signInWithGoogle(onAuthenticationFinished); });
}

void SyncSection::onGoogleLoginCallback(int status) {
    if (status != Constants::Success) return showResult("Google Sign in", Texts::noInternetMsg);
    // Facebook has to go once Google is linked: `updateSyncBtnUI` puts it first and would
    // otherwise keep offering the Facebook sign-out.
    if (facebook().isLoggedIn()) facebook().logOut();
    showResult("Google Signin", fmt::format("{}\n{}\n", Texts::welcome, globals().userProfile.firstName), true);
}

void SyncSection::onBtnGoogleSignOutClick() {
    sounds().playClickEffects();
    startBehindLoader(googleDelay, [this] {
        AccountLinking::instance().googleLogout(guarded([this](int status) { onGoogleLogoutCallback(status); }));
    });
}

void SyncSection::onGoogleLogoutCallback(int status) {
    showResult("Google Sign out",
               status == Constants::Success ? "You have successfully signed out with Google." : Texts::noInternetMsg);
}

void SyncSection::startBehindLoader(float delay, Action flow) {
    screens().pushScreen(ScreenType::Loader, LoaderData{});
    tween::after(*this, delay, std::move(flow));
}

// The Google flows and the Apple sign-in all end here. `onFlowEnd` waits until the player closes
// the dialog, so the owner does not react while the result is still being read.
void SyncSection::showResult(const std::string& title, const std::string& text, bool showUserId) {
    const auto onPop = guarded([this] {
        // The provider's own views may have stopped the music.
        EventBusManager::publishEvent(EvtType::MusicSettingChange);
        onFlowEnd(false);
    });
    // The loader that `startBehindLoader` put up comes off first, on success and failure alike,
    // and the result takes its place.
    closeLoader();
    screens().pushScreen(ScreenType::InfoDialog,
                         InfoData{.title = title, .infoText = text, .showUserId = showUserId, .onPop = onPop});
}

}  // namespace solvary
