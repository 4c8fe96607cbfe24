#pragma once

#include <string>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// Asks for the permission to notify, with diamonds as the incentive, and registers for push messages.
class PushNotificationsManager : public Singleton<PushNotificationsManager>, private Owner {
public:
    /// Whether the offer of diamonds is still to be made.
    bool doShowNotificationReward();
    /// Older systems grant the permission without asking, so there is nothing to reward.
    static bool isOldDevice();

    /// Makes the offer if it is due, else asks plainly. False while the install is too young for either.
    bool checkForNotification();
    /// Asks plainly, once the services suite is ready.
    void RegisterForPushNotifications();
    void checkForPush() { RegisterForPushNotifications(); }

private:
    void initPushNoti();
    void onScreenPop(bool isAllow);
    void onPermissionDecided(bool allowed);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
    void clearReceviedNotification();

    bool isInitDone = false;
    /// The permission request follows the offer of diamonds.
    bool isFromDialog = false;
};

}  // namespace solvary
