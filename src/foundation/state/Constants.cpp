#include "foundation/state/Constants.h"

#include "platform/AppSettings.h"
#include "platform/Device.h"

namespace solvary {
namespace {

std::string link(std::string_view before, std::string_view settingPath, std::string_view after = {}) {
    const std::string value = setting(settingPath);
    return value.empty() ? value : std::string(before).append(value).append(after);
}

}  // namespace

std::string Constants::privacyPolicyUrl() {
    return setting("links.privacyPolicy");
}

std::string Constants::termsUrl() {
    return setting("links.terms");
}

std::string Constants::playStoreAppUrl() {
    return setting("links.playStore");
}

std::string Constants::appStoreAppUrl() {
    return setting("links.appStore");
}

std::string Constants::storeAppUrl() {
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

std::string Constants::graphUrl(std::string_view path) {
    return link("", "links.graphHost", path);
}

}  // namespace solvary
