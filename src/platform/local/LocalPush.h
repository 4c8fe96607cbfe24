#pragma once

#include <optional>

#include "platform/Owner.h"
#include "platform/services/PushService.h"

namespace solvary {

/// Asks for the permission on a sheet and, like the system, remembers the answer apart from the game's own storage.
class LocalPush : public PushService, private Owner {
public:
    void requestPermission(std::function<void(bool allowed)> onDecided) override;
    void subscribe(TextCallback onToken, TextCallback onMessage) override;
    void cancelShownNotifications() override { shownNotifications = 0; }

    /// Makes a message arrive.
    void deliver(const std::string& sender);

    /// When set, answers in the player's place, and no sheet appears.
    std::optional<bool> scriptedAnswer;
    int shownNotifications = 0;

private:
    void ask(const std::function<void(bool)>& onDecided);

    TextCallback messageListener;
};

}  // namespace solvary
