#pragma once

#include "services/screens/Prize.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {

/// Promises diamonds for allowing notifications, ahead of the system's own question.
class NotificationRewardScreen : public ScreenOf<NotificationRewardScreenData> {
public:
    void OnBtnBack() override;

    // For a flow in which the system's answer is known while this screen is still open.
    void onNotificationAllow();
    void onNotificationDenied() { pop(false); }

private:
    void build() override;
    void onOpen() override;
    void onBtnNextClick();
    void pop(bool isAllow) { finish(isAllow); }

    Prize* prize = nullptr;
    Label* message = nullptr;
    int rewardQty = 0;
};

}  // namespace solvary
