/*
 * Builds the application's outside links from its settings, anew on each call. Links put together
 * from parts go through link(), which gives an empty text when its setting is empty, so callers
 * get either a whole link or nothing.
 */
#include "foundation/state/Constants.h"

#include "platform/AppSettings.h"
#include "platform/Device.h"

namespace solvary {
namespace {

std::string link(std::string_view before, std::string_view settingPath, std::string_view after = {}) {
    const std::string value = setting(settingPath);
    return value.empty() ? value : std::string(before).append(value).append(after);
}

/// A host, a path and an id; empty unless both the host and the id are set.
std::string idLink(std::string_view hostPath, std::string_view path, const std::string& id) {
    // The id is tested here and the host inside link(). The joined text is a temporary that lives
    // until link() returns, so passing it as a view is sound.
    return id.empty() ? std::string() : link("", hostPath, std::string(path) + id);
}

}  // namespace

std::string Constants::appleAppId() {
    return setting("links.appleAppId");
}

std::string Constants::privacyPolicyUrl() {
    return link("", "links.webHost", "/games/privacy_policy.html");
}

std::string Constants::termsUrl() {
    return link("", "links.webHost", "/games/terms_service.html");
}

std::string Constants::playStoreAppUrl() {
    return idLink("links.playStoreHost", "/store/apps/details?id=", setting("links.packageId"));
}

std::string Constants::appStoreAppUrl() {
    return idLink("links.appStoreHost", "/app/id", appleAppId());
}

std::string Constants::storeAppUrl() {
    // Every system other than Android gets the App Store link.
    return device().info().os == OsKind::Android ? playStoreAppUrl() : appStoreAppUrl();
}

std::string Constants::storeRedirectUrl() {
    return link("", "links.webHost", "/lphmgdh9/index.html");
}

std::string Constants::url_facebook() {
    return setting("links.facebook");
}

std::string Constants::url_instagram() {
    return setting("links.instagram");
}

std::string Constants::url_twitter() {
    return setting("links.twitter");
}

// Uses the same page id as app_facebook_android(), under a different prefix.
std::string Constants::app_facebook_ios() {
    return link("fb://profile/", "links.facebookPageId");
}

std::string Constants::app_facebook_android() {
    return link("fb://page/", "links.facebookPageId");
}

std::string Constants::app_instagram() {
    return link("instagram://user?username=", "links.instagramHandle");
}

std::string Constants::app_twitter() {
    return link("twitter://user?user_id=", "links.twitterAccountId");
}

std::string Constants::ZORVContentServer() {
    return link("", "backend.ZORVContentServer", "/uploadImage.php");
}

// The path is appended without a separator, so it has to bring its own leading slash, as the one
// from getNewImageUrl() does.
std::string Constants::graphUrl(std::string_view path) {
    return link("", "links.graphHost", path);
}

}  // namespace solvary
