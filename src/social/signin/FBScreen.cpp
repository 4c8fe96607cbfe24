#include "social/signin/FBScreen.h"

#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "platform/Log.h"
#include "shell/dialogs/Loader.h"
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
    picture = &kit::icon(*panel, "icons/profile", 200);
    msgText = &kit::message(*panel);
    btnLogin = &kit::button(*panel, Texts::ButtonsTexts::fbLogin, HANDLER(onBtnLoginClick), kit::palette::blue);
}

void FBScreen::setLayoutNormalLogin() {
    picture->setActive(true);
    msgText->setStyle(kit::type::body.wrapped().aligned(TextAnchor::LowerCenter));
    btnLogin->bringToFront();
}

void FBScreen::setLayoutLDLogin() {
    picture->setActive(false);
    msgText->setStyle(kit::type::body.wrapped().aligned(TextAnchor::UpperLeft).with(&TextStyle::lineSpacing, 2.f));
    msgText->bringToFront();
}

void FBScreen::onOpen() {
    panel->title().setText(data.title);
    msgText->setText(data.message);
    data.fbAction == FBAction::LoginDialogLD ? setLayoutLDLogin() : setLayoutNormalLogin();
    panel->onChildChange();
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
    SocialSdk::instance().isInitialized() ? onFBInitComplete() : initFacebook();
}

void FBScreen::initFacebook() {
    try {
        SocialSdk::instance().init(opening.guarded([this] { onFBInitComplete(); }));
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
    welcomeFBUser();
}

void FBScreen::welcomeFBUser() {
    showOutcome(Texts::TitlesTexts::welcomeTitle,
                fmt::format("{}\n{}\n", Texts::welcome, globals().userProfile.firstName), true);
}

void FBScreen::doFacebookLogout() {
    showLoader();
    AccountLinking::instance().FacebookLogout(opening.guarded(
        [this](int) { tween::after(opening, logoutNoticeDelay, [this] { facebookLogoutCallback(); }); }));
}

void FBScreen::facebookLogoutCallback() {
    // The status is not shown: a logout that failed leaves the player signed in, as the profile screen then shows.
    closeLoader();
    pop();
}

void FBScreen::showLoader() {
    panel->frame().setActive(false);
    screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = opening.guarded([this] { pop(); })});
}

void FBScreen::showOutcome(std::string title, std::string text, bool isWelcome) {
    const auto onInfoDialogPop = opening.guarded([this] { pop(); });
    closeLoader();
    screens().pushScreen(ScreenType::InfoDialog,
                         InfoData{.title = std::move(title),
                                  .infoText = std::move(text),
                                  .showOppsImage = !isWelcome,
                                  .showUserId = isWelcome,
                                  .textAlignment = isWelcome ? TextAnchor::MiddleCenter : TextAnchor::LowerCenter,
                                  .onPop = onInfoDialogPop});
}

}  // namespace solvary
