#include "social/signin/FBScreen.h"

#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "platform/Log.h"
#include "shell/ports/SocialSdk.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"
#include "social/signin/AccountLinking.h"

namespace solvary {
namespace {

constexpr float logoutNoticeDelay = 2;

}  // namespace

void FBScreen::build() {
    panel = &kit::dialog(*this, "", HANDLER(OnBtnBack));
    kit::icon(*panel, "icons/profile", 200);
    msgText = &kit::message(*panel);
    kit::button(*panel, Texts::ButtonsTexts::fbLogin, HANDLER(onBtnLoginClick), kit::palette::blue);
}

void FBScreen::onOpen() {
    panel->title().setText(data.title);
    msgText->setText(data.message);
    // The leaderboard's invitation is a list of benefits.
    msgText->setAlignment(data.fbAction == FBAction::LoginDialogLD ? TextAnchor::UpperLeft : TextAnchor::MiddleCenter);
    panel->frame().setActive(true);

    if (data.fbAction == FBAction::Login) doFacebookLogin();
    if (data.fbAction == FBAction::Logout) doFacebookLogout();
}

void FBScreen::OnBtnBack() {
    playClick();
    pop();
}

void FBScreen::onBtnLoginClick() {
    playClick();
    doFacebookLogin();
}

void FBScreen::doFacebookLogin() {
    showLoader();
    SocialSdk& sdk = SocialSdk::instance();
    if (sdk.isInitialized()) return onFBInitComplete();
    try {
        sdk.init(opening.guarded([this] { onFBInitComplete(); }));
    } catch (const std::exception& exception) {
        log::error("Exception in Facebook Init: {}", exception.what());
        linkFacebookUserCallback(Constants::Failure);
    }
}

void FBScreen::onFBInitComplete() {
    if (!SocialSdk::instance().isInitialized()) return linkFacebookUserCallback(Constants::Failure);
    AccountLinking::instance().linkFacebookUser(
        opening.guarded([this](int status) { linkFacebookUserCallback(status); }));
}

void FBScreen::linkFacebookUserCallback(int status) {
    if (status != Constants::Success) return showOutcome(Texts::fbLoginFailTitle, Texts::fbLoginFailMsg, false);
    showOutcome(Texts::TitlesTexts::welcomeTitle,
                fmt::format("{}\n{}\n", Texts::welcome, globals().userProfile.firstName), true);
}

void FBScreen::doFacebookLogout() {
    showLoader();
    AccountLinking::instance().FacebookLogout(opening.guarded([this](int status) {
        tween::after(opening, logoutNoticeDelay, [this, status] { facebookLogoutCallback(status); });
    }));
}

void FBScreen::facebookLogoutCallback(int status) {
    if (status != Constants::Success) return showOutcome("FACEBOOK LOGOUT FAILED", Texts::noInternetMsg, false);
    screens().popScreen(ScreenType::Loader);
    pop();
}

void FBScreen::showLoader() {
    panel->frame().setActive(false);
    screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = opening.guarded([this] { pop(); })});
}

void FBScreen::showOutcome(std::string title, std::string text, bool isWelcome) {
    screens().popScreen(ScreenType::Loader);
    screens().pushScreen(ScreenType::InfoDialog, InfoData{.title = std::move(title),
                                                          .infoText = std::move(text),
                                                          .showUserId = isWelcome,
                                                          .onPop = opening.guarded([this] { pop(); })});
}

void FBScreen::pop() {
    raiseOnPop(false);
    close();
}

}  // namespace solvary
