/*
 * Runs a Facebook login or logout behind a loader and shows how a login ended. The action in the
 * screen's data decides whether the flow starts on opening or waits for the button. A login brings
 * up the SDK if needed, links the user through AccountLinking and ends in showOutcome; a logout
 * closes the screen after a short notice. The answers are bound to the current opening, and
 * leaving the loader or the outcome message closes this screen too.
 */
#include "social/signin/FBScreen.h"

#include <algorithm>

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
/// Where the message and the button stand, in the dialog's units from its middle.
struct fb_screen::Layout {
    TextAnchor alignment;
    float lineSpacing;
    // Its width also becomes the width of the whole layout area.
    Vec2 messageArea;
    Vec2 messagePosition;
    Vec2 buttonPosition;
};

namespace {

using fb_screen::Layout;

// Seconds the loader stays up after the logout has answered.
constexpr float logoutNoticeDelay = 2;

/// The dialog as the scene has it.
constexpr Layout normalLayout{TextAnchor::LowerCenter, 1.2f, {850, 600}, {0, 400}, {0, -50}};
/// The button above a list of benefits.
constexpr Layout ldLayout{TextAnchor::UpperLeft, 2, {850, 690}, {0, -22}, {0, 435}};

}  // namespace

void FBScreen::build() {
    panel = &kit::dialog(*this, "", HANDLER(OnBtnBack));
    layoutArea = &panel->addAt<Node>({}, {});
    picture = &kit::icon(*layoutArea, "icons/profile", 200);
    msgText = &kit::label(*layoutArea, "", kit::type::body);
    btnLogin = &kit::button(*layoutArea, Texts::ButtonsTexts::fbLogin, HANDLER(onBtnLoginClick), kit::palette::blue);
    // Comes last, since apply uses the panel, the area, the picture, the message and the button's
    // size.
    apply(normalLayout);
}

void FBScreen::apply(const Layout& layout) {
    msgText->setStyle(
        kit::type::body.wrapped().aligned(layout.alignment).with(&TextStyle::lineSpacing, layout.lineSpacing));
    msgText->setSize(layout.messageArea);
    // The area is as tall as what it holds, and the parts keep their places relative to each other.
    const float messageHalf = layout.messageArea.y / 2;
    const float buttonHalf = btnLogin->size().y / 2;
    // With a button 100 high, the normal layout spans from 400 + 300 = 700 down to -50 - 50 =
    // -100. The area is then 800 high with its middle at 300, which puts the message at 100 and
    // the button at -350. Taking the outermost edges of both parts lets the button stand above or
    // below the message.
    const float top = std::max(layout.messagePosition.y + messageHalf, layout.buttonPosition.y + buttonHalf);
    const float bottom = std::min(layout.messagePosition.y - messageHalf, layout.buttonPosition.y - buttonHalf);
    const float middle = (top + bottom) / 2;
    layoutArea->setSize({layout.messageArea.x, top - bottom});
    msgText->setPosition(layout.messagePosition - Vec2{0, middle});
    btnLogin->setPosition(layout.buttonPosition - Vec2{0, middle});
    // Above a message of a line or two at the foot of its area.
    constexpr float pictureRaise = 40;
    picture->setPosition(layout.messagePosition + Vec2{0, pictureRaise - middle});
    // Told last, when the area has its final size and its parts their places.
    panel->onChildChange();
}

void FBScreen::setLayoutNormalLogin() {
    apply(normalLayout);
    picture->setActive(true);
}

void FBScreen::setLayoutLDLogin() {
    apply(ldLayout);
    // apply has just put the picture near the middle of the message area, where a list that starts
    // at the top would run into it.
    picture->setActive(false);
}

void FBScreen::onOpen() {
    panel->title().setText(data.title);
    btnLogin->setText(Texts::ButtonsTexts::fbLogin);
    msgText->setText(data.message);

    switch (data.fbAction) {
        case FBAction::Login:
            // The flow starts at once here, so there is nothing left to press; the same holds for
            // a logout.
            btnLogin->setActive(false);
            doFacebookLogin();
            break;
        case FBAction::Logout:
            btnLogin->setActive(false);
            doFacebookLogout();
            break;
        // Keeps the layout that build applied.
        case FBAction::LoginDialog: btnLogin->setActive(true); break;
        case FBAction::LoginDialogLD:
            setLayoutLDLogin();
            btnLogin->setActive(true);
            break;
    }
}

void FBScreen::OnBtnBack() {
    pop();
}

void FBScreen::onBtnLoginClick() {
    doFacebookLogin();
}

void FBScreen::doFacebookLogin() {
    showLoader();
    // An SDK that is already up goes straight on to the linking, so init is not asked for twice.
    SocialSdk::instance().isInitialized() ? onFBInitComplete() : initFacebook();
}

void FBScreen::initFacebook() {
    try {
        SocialSdk::instance().init(opening.guarded([this] { onFBInitComplete(); }));
    } catch (const std::exception& exception) {
        log::error("Exception in Facebook Init: {}", exception.what());
        // An init that throws ends like a refused login, so that the loader gives way to a
        // message.
        linkFacebookUserCallback(Constants::Failure);
    }
}

void FBScreen::onFBInitComplete() {
    // The end of the init is no proof of success, so the state is asked again before the linking
    // starts.
    if (!SocialSdk::instance().isInitialized()) return linkFacebookUserCallback(Constants::Failure);
    AccountLinking::instance().linkFacebookUser(
        opening.guarded([this](int status) { linkFacebookUserCallback(status); }));
}

void FBScreen::linkFacebookUserCallback(int status) {
    if (status != Constants::Success) return showOutcome(Texts::fbLoginFailTitle, Texts::fbLoginFailMsg, false);
    welcomeFBUser();
}

void FBScreen::welcomeFBUser() {
    // The name is read only now, after the linking has reported success, so it is the one in the
    // profile at that moment.
    showOutcome(Texts::TitlesTexts::welcomeTitle,
                fmt::format("{}\n{}\n", Texts::welcome, globals().userProfile.firstName), true);
}

void FBScreen::doFacebookLogout() {
    showLoader();
    // The delay runs from the logout's answer, not from its start.
    AccountLinking::instance().FacebookLogout(opening.guarded(
        [this](int) { tween::after(opening, logoutNoticeDelay, [this] { facebookLogoutCallback(); }); }));
}

void FBScreen::facebookLogoutCallback() {
    // The status is not shown: a logout that failed leaves the player signed in, as the profile screen then shows.
    closeLoader();
    pop();
}

void FBScreen::showLoader() {
    screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = opening.guarded([this] { pop(); })});
}

void FBScreen::showOutcome(std::string title, std::string text, bool isWelcome) {
    const auto onInfoDialogPop = opening.guarded([this] { pop(); });
    closeLoader();
    // A single flag sets the look: a welcome shows the user id and centres its text, while a
    // failure shows the picture instead and sets the text at the foot.
    screens().pushScreen(ScreenType::InfoDialog,
                         InfoData{.title = std::move(title),
                                  .infoText = std::move(text),
                                  .showOppsImage = !isWelcome,
                                  .showUserId = isWelcome,
                                  .textAlignment = isWelcome ? TextAnchor::MiddleCenter : TextAnchor::LowerCenter,
                                  .onPop = onInfoDialogPop});
}

}  // namespace solvary
