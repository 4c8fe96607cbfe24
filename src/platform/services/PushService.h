#pragma once

#include <functional>
#include <string>

#include "platform/Singleton.h"

namespace solvary {

/// The permission to show notifications, and the messages that arrive as such.
class PushService : public Singleton<PushService> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~PushService() = default;

    /// Prompts unless the player has already decided, and answers in a later frame.
    virtual void requestPermission(std::function<void(bool allowed)> onDecided) = 0;
    /// `onToken` receives this install's address for messages, `onMessage` the sender of each.
    virtual void subscribe(TextCallback onToken, TextCallback onMessage) = 0;
    virtual void cancelShownNotifications() = 0;
};

}  // namespace solvary
