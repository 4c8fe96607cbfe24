#include "game_screen/flow/InGamePopupManager.h"

#include "foundation/state/Globals.h"
#include "platform/Clock.h"
#include "platform/engine/Tween.h"
#include "services/prompts/InAppReviewAndroid.h"
#include "services/prompts/PushNotificationsManager.h"
#include "shell/PopupRules.h"
#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {
namespace {

constexpr const char* reviewKey = "RateUsShowRepeat";
constexpr int reviewMerges = 5;
constexpr int reviewExp = 12;

constexpr const char* pushKey = "checkForPush";
constexpr int pushMerges = 3;
constexpr int pushExp = 9;

constexpr float promptDelay = 0.6f;

}  // namespace

void InGamePopupManager::setUp() {
    lastDT = now();
    addReviewTask(reviewExp);
    if (!PushNotificationsManager::instance().doShowNotificationReward()) return;
    queue.addTask({.key = pushKey, .target = pushMerges, .targetExp = pushExp, .onComplete = [this] { checkForPush(); }});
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
    const auto& rules = PopupRules::instance();
    if (!rules.doShowRatePopUpOnMerge()) return;
    const PopUp popup = rules.getRatePopUp();
    if (!popup.doShow) return;

    auto* storeReview = InAppReviewAndroid::find();
    if (storeReview) storeReview->initFlow();
    queue.onScreenShown();
    hud.bottomStripBtnClickConfig();
    const ReviewUsScreenData data{
        .onPop = guarded([this] { onScreenPop(); }),
        .isNative = storeReview != nullptr,
        .popupObj = popup,
    };
    tween::after(*this, promptDelay, [data] { screens().pushScreen(ScreenType::ReviewUsScreen, data); });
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
