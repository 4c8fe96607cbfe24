/*
 * Decides between offering a reward for allowing notifications and asking plainly, then requests
 * the permission and subscribes to tokens and messages. Both routes meet in `initPushNoti`, where
 * `isInitDone` limits the subscription to one and `isFromDialog` marks a request that follows an
 * accepted offer. The reward is paid only when such a request is allowed. A key in the preferences
 * keeps the offer from being repeated.
 */
#include "services/prompts/PushNotificationsManager.h"

#include <utility>

#include "foundation/events/EventBusManager.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/PushService.h"
#include "shell/Economy.h"
#include "shell/PopupRules.h"
#include "shell/SchedulerManager.h"
#include "shell/ports/GameHud.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {
namespace {

constexpr const char* offerMadeKey = "FirstPushDone";
constexpr TimeSpan quietAfterInstall = TimeSpan::minutes(2);
constexpr int firstSupportedApi = 24;
constexpr int lastApiWithoutPrompt = 32;

}  // namespace

bool PushNotificationsManager::doShowNotificationReward() {
    // Asking has a lasting effect: those who are not to get the offer are marked as having had it.
    // Being offline also gives false but stores nothing, so the offer can still be made later.
    if (isOldDevice() || PopupRules::instance().isOldVersionUser()) prefs().setInt(offerMadeKey, Status::YES);
    return !prefs().hasKey(offerMadeKey) && Utillites::isInternetAvailable();
}

bool PushNotificationsManager::isOldDevice() {
    // Looks for `API-24` to `API-32` in the system's description. From API 33 on, Android asks the
    // player for this permission.
    for (int api = firstSupportedApi; api <= lastApiWithoutPrompt; ++api) {
        if (device().info().operatingSystem.find("API-" + std::to_string(api)) != std::string::npos) return true;
    }
    return false;
}

bool PushNotificationsManager::checkForNotification() {
    // For an install at 10:00 this returns false up to and including 10:02. Without a stored date
    // the install counts as happening now, which gives false too.
    if (now() <= prefs().getDate("installDt", now()) + quietAfterInstall) return false;
    if (doShowNotificationReward()) {
        ScreensManager::instance().pushScreen(
            ScreenType::NotificationRewardScreen,
            NotificationRewardScreenData{guarded([this](bool isAllow) { onScreenPop(isAllow); })});
        // Set as soon as the screen is pushed, so an offer that the player turns down is used up
        // as well.
        prefs().setInt(offerMadeKey, Status::YES);
    } else {
        initPushNoti();
    }
    return true;
}

void PushNotificationsManager::RegisterForPushNotifications() {
    if (globals().isFirebaseInit) {
        initPushNoti();
    } else {
        // Tries again after a second, and each try schedules the next until Firebase is ready.
        SchedulerManager::instance().addNewEvent(guarded([this] { RegisterForPushNotifications(); }), 1, false,
                                                 "RegisterForPushNotifications");
    }
}

void PushNotificationsManager::initPushNoti() {
    // An accepted offer asks again even after an earlier request: it has promised diamonds for a yes.
    if (!isInitDone || isFromDialog) {
        PushService::instance().requestPermission(guarded([this](bool allowed) { onPermissionDecided(allowed); }));
    }
    // The permission may be requested twice, but a second subscription would have each token and
    // message handled twice.
    if (std::exchange(isInitDone, true)) return;
    PushService::instance().subscribe(guarded([this](const std::string& token) { OnTokenReceived(token); }),
                                      guarded([this](const std::string& sender) { OnMessageReceived(sender); }));
}

void PushNotificationsManager::onScreenPop(bool isAllow) {
    // A refused offer ends here: the system's permission is not requested and nothing is
    // subscribed.
    isFromDialog = isAllow;
    if (isAllow) initPushNoti();
}

void PushNotificationsManager::onPermissionDecided(bool allowed) {
    EventBusManager::publishEvent(allowed ? EvtType::NotiAllow : EvtType::NotiDenied);
    // The flag is tested first so that it is cleared after a denial too. With the tests swapped it
    // would stay set, and a later plain request that is allowed would be paid for.
    if (!std::exchange(isFromDialog, false) || !allowed) return;

    const int reward = globals().gameEconmy.rewardPush;
    if (auto* screens = ScreensManager::find()) screens->showInGameNoti(std::to_string(reward) + " diamonds rewarded");
    Economy::instance().giveCurrency(reward);
    if (auto* hud = GameHud::find()) {
        hud->bottomStripBtnClickConfig();
        hud->onScreenPop();
    }
}

void PushNotificationsManager::OnTokenReceived(const std::string& token) {
    // The token goes into the profile before the save below, which writes that profile.
    globals().PushDeviceToken = globals().userProfile.pushDeviceToken = token;
    ProfileWriter::instance().updateUserProfile(globals().userProfile, false);
    prefs().setString("isAPNSRegistered", "yes");
    log::debug("Received a push token");
}

void PushNotificationsManager::OnMessageReceived(const std::string& sender) {
    log::debug("********* Received a new message from: {}", sender);
    clearReceviedNotification();
}

void PushNotificationsManager::clearReceviedNotification() {
    if (!globals().userProfile.pushDeviceToken.empty()) PushService::instance().cancelShownNotifications();
}

}  // namespace solvary
