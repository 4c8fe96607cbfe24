#pragma once

#include <map>
#include <string>

#include "platform/local/AccountPrompt.h"
#include "platform/services/FacebookSdk.h"

namespace solvary {

/// The account's name is also its id, and its picture is one of the game's avatars.
class LocalFacebook : public FacebookSdk {
public:
    void init(Action onInitComplete, std::function<void(bool)> onGameShown) override;
    bool isInitialized() const override { return initialized; }
    void activateApp() override {}

    std::optional<AccessToken> accessToken() const override;
    void logIn(const std::vector<std::string>& readPermissions, Action onFinished) override;
    void logOut() override { prompt.signOut(); }

    void graphGet(const std::string& path, ReplyCallback onReply) override;
    /// Goes to the device's share sheet.
    void shareLink(const std::string& url, ReplyCallback onReply) override;

    AccountPrompt prompt{"Facebook"};
    /// When set, every Graph request gets this reply.
    std::optional<Reply> scriptedReply;
    bool failsToInitialize = false;

private:
    Reply graphReply(const std::string& path) const;

    std::function<void(bool)> gameShown = [](bool) {};
    bool initialized = false;
    /// Each avatar is drawn and encoded once: a leaderboard asks for one picture on each of its rows.
    mutable std::map<std::string, std::string> avatarPictures;
};

}  // namespace solvary
