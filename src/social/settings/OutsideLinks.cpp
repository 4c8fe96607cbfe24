/*
 * Leaves the game for web pages, mail and social apps, each after a short delay. For a social page
 * a routine opens the app link, waits, and falls back to the web page unless `onPause` has
 * meanwhile marked that app as opened. The routine and `onPause` share `currentApp` and one flag
 * for each network.
 */
#include "social/settings/OutsideLinks.h"

#include <fmt/core.h>

#include <utility>

#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

/// Lets the click be heard before the game is left.
constexpr float openDelay = 0.2f;
// How long the app has to push the game to the background before the web page opens instead.
constexpr float appLaunchSeconds = 1;

bool isAndroid() {
    return device().info().os == OsKind::Android;
}

int getCurrentPlatformCode() {
    return isAndroid() ? 100 : 200;
}

}  // namespace

void OutsideLinks::open(const std::string& url) {
    // The platform tells the player when it cannot open an address.
    tween::after(*this, openDelay, [url] { device().openUrl(url); });
}

void OutsideLinks::mailSupport() {
    const auto address = setting("links.supportMail");
    const auto subject = fmt::format("User feedback on {} v{}, (Ref: {}), {}", Constants::AppName, globals().AppVersion,
                                     globals().userProfile.userId, getCurrentPlatformCode());
    const auto body = fmt::format("{} team,", Constants::AppName);
    // Subject and body are encoded because they hold spaces and punctuation that would break the
    // link. The address goes in as it is.
    open(fmt::format("mailto:{}?subject={}&body={}", address, urlEncoded(subject), urlEncoded(body)));
}

void OutsideLinks::OpenFacebookPage() {
    openSocialPage(AppType::Fb, isAndroid() ? Constants::app_facebook_android() : Constants::app_facebook_ios(),
                   Constants::url_facebook());
}

void OutsideLinks::OpenInstagramPage() {
    openSocialPage(AppType::Instagram, Constants::app_instagram(), Constants::url_instagram());
}

void OutsideLinks::OpenTwitterPage() {
    openSocialPage(AppType::Twitter, Constants::app_twitter(), Constants::url_twitter());
}

// `app` must be a real network: `leftApp` returns null for `None`, and the result is written
// through at once.
void OutsideLinks::openSocialPage(AppType app, const std::string& appLink, const std::string& webPage) {
    *leftApp(app) = false;
    // The flag is cleared above because a pause after an earlier try may have left it set. From
    // here the next pause counts for this app.
    currentApp = app;
    startRoutine(*this, openApp(app, appLink, webPage));
}

// The texts are taken by value because the routine outlives the call that started it. The app link
// opens at 0.2 seconds and the check follows at about 1.2.
Routine OutsideLinks::openApp(AppType app, std::string appLink, std::string webPage) {
    co_await waitSeconds(openDelay);
    device().openUrl(appLink);
    co_await waitSeconds(appLaunchSeconds);
    // The app opened when the game went to the background meanwhile.
    if (std::exchange(*leftApp(app), false)) co_return;
    device().openUrl(webPage);
}

bool* OutsideLinks::leftApp(AppType app) {
    switch (app) {
        case AppType::Fb: return &leftFbApp;
        case AppType::Instagram: return &leftInstagramApp;
        case AppType::Twitter: return &leftTwitterApp;
        case AppType::None: break;
    }
    return nullptr;
}

// Only the first pause after a press is credited to an app, as `currentApp` is then reset. Coming
// back to the game changes nothing.
void OutsideLinks::onPause(bool paused) {
    if (bool* left = leftApp(currentApp); paused && left) *left = true;
    if (paused) currentApp = AppType::None;
}

}  // namespace solvary
