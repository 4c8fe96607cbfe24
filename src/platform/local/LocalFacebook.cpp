/*
 * Plays the login and the Graph requests on the device. The prompt's account stands for the
 * logged-in user, and both the token and the "me" reply are derived from it, so they agree on the
 * id. Replies are posted and not given inside the call.
 */
#include "platform/local/LocalFacebook.h"

#include <nlohmann/json.hpp>

#include "platform/Http.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/local/Later.h"

namespace solvary {
namespace {

constexpr int avatarCount = 12;
constexpr int pictureSize = 128;

}  // namespace

void LocalFacebook::init(Action onInitComplete, std::function<void(bool)> onGameShown) {
    gameShown = std::move(onGameShown);
    later(prompt, [this, onInitComplete] {
        initialized = !failsToInitialize;
        onInitComplete();
    });
}

std::optional<FacebookSdk::AccessToken> LocalFacebook::accessToken() const {
    if (prompt.account().empty()) return std::nullopt;
    // An id stands in paths, so it is kept free of their punctuation.
    const std::string userId = text::replaced(urlEncoded(prompt.account()), "%", "_");
    // For example, "a/b" is escaped to "a%2Fb" and becomes "a_2Fb".
    return AccessToken{.userId = userId, .text = "placeholder", .permissions = {"public_profile"}};
}

void LocalFacebook::logIn(const std::vector<std::string>&, Action onFinished) {
    // The game is reported as hidden while the prompt is up, and as shown again before
    // `onFinished` runs.
    gameShown(false);
    prompt.ask([this, onFinished](const std::string&) {
        gameShown(true);
        onFinished();
    });
}

void LocalFacebook::graphGet(const std::string& path, ReplyCallback onReply) {
    // The scripted reply is looked up when the posted call runs, and it wins even while offline.
    later(prompt, [=, this] { onReply(scriptedReply ? *scriptedReply : graphReply(path)); });
}

FacebookSdk::Reply LocalFacebook::graphReply(const std::string& path) const {
    if (isOffline()) return {.error = "No connection"};

    if (const auto idEnd = path.find("/picture"); idEnd != std::string::npos) {
        // The hash of the part before "/picture" is taken modulo 12, so an id keeps its avatar,
        // and two ids may share one.
        const auto avatar = "avatars/" + std::to_string(text::fingerprint(path.substr(0, idEnd)) % avatarCount);
        auto& encoded = avatarPictures[avatar];
        // An entry stays empty when there was no art to encode, so the next request tries again.
        if (encoded.empty()) {
            Pictures& pictures = Pictures::instance();
            if (const PicturePtr picture = pictures.art(avatar, pictureSize, pictureSize)) {
                encoded = pictures.encodePng(*picture);
            }
        }
        if (!encoded.empty()) return {.body = encoded};
    }
    // The login is checked first, because `accessToken()` is empty without an account and is
    // dereferenced below.
    if (path == "me?fields=name" && isLoggedIn()) {
        const nlohmann::json user{{"id", accessToken()->userId}, {"name", prompt.account()}};
        // With the default handler, `dump` would throw on a name that is not valid UTF-8; this one
        // substitutes the bad bytes.
        return {.body = user.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    }
    return {.error = "Unsupported request: " + path};
}

void LocalFacebook::shareLink(const std::string& url, ReplyCallback onReply) {
    device().share({.title = "Facebook", .text = url});
    later(prompt, [onReply] { onReply({}); });
}

}  // namespace solvary
