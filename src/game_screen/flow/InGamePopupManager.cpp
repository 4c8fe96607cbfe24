#include "game_screen/flow/InGamePopupManager.h"

#include <optional>

#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Clock.h"
#include "platform/engine/Tween.h"
#include "services/prompts/InAppReviewAndroid.h"
#include "services/prompts/PushNotificationsManager.h"
#include "shell/PopupRules.h"
#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {
namespace {

constexpr const char* reviewKey = "RateUsShowRepeat";
constexpr int reviewMerges = 5;
constexpr int reviewExp = 12;

constexpr const char* pushKey = "checkForPush";
constexpr int pushMerges = 3;
constexpr int pushExp = 9;

constexpr float promptDelay = 0.6f;
constexpr float promptDelayAfterPraise = 2.1f;

struct RateRequest {
    PopUp popup;
    /// The store's own sheet can be used, and is being prepared.
    bool isNative;
};

std::optional<RateRequest> dueRateRequest() {
    const auto& rules = PopupRules::instance();
    if (!rules.doShowRatePopUpOnMerge()) return std::nullopt;
    const PopUp popup = rules.getRatePopUp();
    if (!popup.doShow) return std::nullopt;

    auto* storeReview = InAppReviewAndroid::find();
    if (storeReview) storeReview->initFlow();
    return RateRequest{popup, storeReview != nullptr};
}

}  // namespace

void InGamePopupManager::setUp() {
    lastDT = now();
    addReviewTask(reviewExp);
    if (!PushNotificationsManager::instance().doShowNotificationReward()) return;
    queue.addTask(
        {.key = pushKey, .target = pushMerges, .targetExp = pushExp, .onComplete = [this] { checkForPush(); }});
}

void InGamePopupManager::addReviewTask(int targetExp) {
    const auto show = [this] { showRateUsDialogRepeat(); };
    queue.addTask({.key = reviewKey, .target = reviewMerges, .targetExp = targetExp, .onComplete = show});
}

void InGamePopupManager::onResume() {
    lastDT = now();
}

bool InGamePopupManager::onMergeCheckAndShowPopup(int mergeCount) {
    lastMergeCount = mergeCount;
    const TimeSpan timeSpan = now() - std::exchange(lastDT, now());
    return queue.onMergeCompletion(mergeCount, timeSpan.totalSeconds(), globals().userProfile.exp);
}

void InGamePopupManager::showRateUsDialogRepeat() {
    const auto request = dueRateRequest();
    if (!request) return;
    queue.onScreenShown();
    prompt(ScreenType::ReviewUsScreen, promptDelay,
           ReviewUsScreenData{.onPop = whenClosed(), .isNative = request->isNative, .popupObj = request->popup});
}

bool InGamePopupManager::checkAndShowRatePopUp(int mergeCount) {
    if (mergeCount < reviewMerges || screens().stackCount() > 0) return false;
    const auto request = dueRateRequest();
    if (!request) return false;
    prompt(ScreenType::RateUsScreen,
           mergeCount < uiGlobals().minComboCountForAnim ? promptDelay : promptDelayAfterPraise,
           AdsPopupData{.onPop = whenClosed(), .popupObj = request->popup, .isNative = request->isNative});
    return true;
}

void InGamePopupManager::prompt(ScreenType type, float delay, std::any data) {
    hud.bottomStripBtnClickConfig();
    tween::after(*this, delay, [this, type, data = std::move(data)] {
        screens().pushScreen(type, data);
        // A screen that was refused never calls back, and the adverts would stay held.
        if (!screens().isOpen(type)) onScreenPop();
    });
}

Action InGamePopupManager::whenClosed() {
    return guarded([this] { onScreenPop(); });
}

void InGamePopupManager::onScreenPop() {
    queue.onScreenPop();
    hud.onScreenPop();
}

void InGamePopupManager::checkForPush() {
    if (lastMergeCount < pushMerges || !PushNotificationsManager::instance().checkForNotification()) return;
    // One request is enough for this block: the review waits for the next.
    if (const int exp = globals().userProfile.exp; exp >= reviewExp) addReviewTask(exp + 1);
    queue.setTask(pushKey, false, 0);
}

}  // namespace solvary
