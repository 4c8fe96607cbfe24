/*
 * Builds the link and text for a new block and hands them to Facebook or to the system's share
 * sheet. setBlock stores the block's name, which both the text and the link's page name use, so it
 * must run before a tap. A tap rests its button, shares and reports the share. For an entrance,
 * initAnim sets the starting pose that growPictures and slideIn then resolve.
 */
#include "game_screen/screens/parts/BlockShareButtons.h"

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Entrance.h"
#include "foundation/state/Constants.h"
#include "foundation/util/NativeShareOlder.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/FacebookSdk.h"
#include "shell/SoundController.h"
#include "shell/ports/Analytics.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {
namespace {

constexpr Vec2 buttonSize{320, 108};

// The reply is just logged; the share has by then been reported, whatever its outcome.
void HandleResult(const FacebookSdk::Reply& reply) {
    log::debug("Link share: {}", reply.error.empty() ? reply.body : reply.error);
}

// For "Facebook" the event carries a "Facebook Share" parameter of 1, while the attribution event
// carries the bare "Facebook".
void reportShare(const std::string& channel) {
    Analytics::instance().logEvent(StandardEvents::share, {{channel + " Share", std::int64_t{1}}});
    Analytics::instance().sendAttributionEvent("af_share", {{"af_description", channel}});
}

}  // namespace

// The Facebook button is declared first in the class, so it is also added to the stack first,
// whatever the order written here.
BlockShareButtons::BlockShareButtons(std::string gameTitle, bool hideWhileResting)
    : Stack(Axis::Across, kit::space::s),
      gameTitle(std::move(gameTitle)),
      hideWhileResting(hideWhileResting),
      btnFBShare(&addAt<kit::ExButton>({}, buttonSize, HANDLER(onBtnFBShareClick), "Facebook", kit::palette::blue,
                                       "icons/like")),
      btnShare(&addAt<kit::ExButton>({}, buttonSize, HANDLER(onBtnShareClick), "Share", kit::palette::violet,
                                     "icons/share")) {
    // Half a button's height plus a gap puts the pair wholly below the frame's bottom edge.
    pin(anchor::bottom, {0, -buttonSize.y / 2 - kit::space::s});
    // On an iPad just the Facebook button is left.
    btnShare->setActive(!device().info().isIPad());
}

void BlockShareButtons::rest(Button& button) const {
    constexpr float restSeconds = 2;
    // Hidden in its place, so that the other button does not move under the finger.
    if (hideWhileResting) {
        button.setAlpha(0);
        button.setTouchable(false);
    } else {
        button.setInteractable(false);
    }
    // One callback serves both ways of resting: it restores alpha, touch and interaction together,
    // and setting back what was not changed does no harm.
    tween::after(button, restSeconds, [&button] {
        button.setAlpha(1);
        button.setTouchable(true);
        button.setInteractable(true);
    });
}

// The result ends up in a web address as well as in the sentence, so it must stay fit for both.
// Infinity has no number to shorten and gets a word.
void BlockShareButtons::setBlock(int exp) {
    shareNewBlockValue =
        exp == Constants::infinityExp ? "infinity" : AbbreviationUtility::AbbreviateNumberForShareText(exp);
}

void BlockShareButtons::initAnim() {
    constexpr float startX = 200;
    setX(startX);
    btnFBShare->icon().setScale(0);
    btnShare->icon().setScale(0);
}

void BlockShareButtons::growPictures(float shareDelay, float fbDelay) {
    constexpr float seconds = 0.25f;
    entrance::growIn(btnShare->icon(), shareDelay, seconds);
    entrance::growIn(btnFBShare->icon(), fbDelay, seconds);
}

void BlockShareButtons::slideIn(float delay) {
    constexpr float restX = -6, seconds = 0.528f;
    tween::moveX(*this, restX, seconds).delay(delay);
}

// Without a login the share waits until the login screen closes. The flag the screen passes is
// ignored and the login asked for afresh, so a player who backs out shares nothing. The button
// rests when the share itself begins, not during the login.
void BlockShareButtons::onBtnFBShareClick() {
    sounds().playClickEffects();
    if (facebook().isLoggedIn()) return fbShare();
    const auto onFbScreenPop = guarded([this](bool) {
        if (facebook().isLoggedIn()) fbShare();
    });
    screens().pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Login, .onPop = onFbScreenPop});
}

void BlockShareButtons::fbShare() {
    rest(*btnFBShare);
    const std::string url = link("http", "fb");
    log::debug("Uri: {}", url);
    facebook().shareLink(url, HandleResult);
    reportShare("Facebook");
}

void BlockShareButtons::onBtnShareClick() {
    sounds().playClickEffects();
    rest(*btnShare);
    const std::string url = link("https", "native");
    // The link comes first because the sentence speaks of the link above it. Without a link its
    // line break goes too.
    const std::string text =
        fmt::format("{}Just created {} in {}.\nCan you unlock this Block? Install from above link & let's play NOW!",
                    url.empty() ? "" : url + '\n', shareNewBlockValue, gameTitle);
    log::debug("share text: {}", text);
    NativeShareOlder::textShare(text, "");
    reportShare("Native");
}

std::string BlockShareButtons::link(std::string_view scheme, std::string_view channel) const {
    std::string host = setting("links.webHost");
    if (const auto slashes = host.find("//"); slashes != std::string::npos) host.erase(0, slashes + 2);
    return host.empty() ? "" : fmt::format("{}://{}/lphmgdh9/{}/{}.html", scheme, host, channel, shareNewBlockValue);
}

}  // namespace solvary
