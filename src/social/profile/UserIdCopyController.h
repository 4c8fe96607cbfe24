#pragma once

#include "platform/engine/Label.h"
#include "shell/dialogs/Notification2.h"

namespace solvary {

/// Shows the player's user id, copies it when pressed, and explains what it is for.
class UserIdCopyController : public Node {
public:
    void onCreate() override;
    void resetUI();

private:
    void onBtnUserIdClick();
    void onBtnAboutClick();

    Label* userIdText = nullptr;
    Notification2* confirmation = nullptr;
};

}  // namespace solvary
