#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// Facebook's sign-in, Graph API and link sharing. Callbacks come on the main thread in a later frame.
class FacebookSdk : public Singleton<FacebookSdk> {
public:
    struct AccessToken {
        std::string userId;
        std::string text;
        std::vector<std::string> permissions;
    };

    struct Reply {
        /// Empty on success.
        std::string error;
        /// JSON, or the bytes of a picture.
        std::string body;
    };
    using ReplyCallback = std::function<void(const Reply&)>;

    virtual ~FacebookSdk() = default;

    /// `onGameShown` hears false while one of the provider's views covers the game, and true afterwards.
    virtual void init(Action onInitComplete, std::function<void(bool)> onGameShown) = 0;
    virtual bool isInitialized() const = 0;
    virtual void activateApp() = 0;

    /// The signed-in user's token. It outlives the process.
    virtual std::optional<AccessToken> accessToken() const = 0;
    bool isLoggedIn() const { return accessToken().has_value(); }
    /// `onFinished` runs however the sign-in ended; `isLoggedIn` tells how.
    virtual void logIn(const std::vector<std::string>& readPermissions, Action onFinished) = 0;
    virtual void logOut() = 0;

    /// A GET of a Graph path such as "me?fields=name" or "/ID/picture?type=large".
    virtual void graphGet(const std::string& path, ReplyCallback onReply) = 0;
    virtual void shareLink(const std::string& url, ReplyCallback onReply) = 0;
};

inline FacebookSdk& facebook() {
    return FacebookSdk::instance();
}

}  // namespace solvary
