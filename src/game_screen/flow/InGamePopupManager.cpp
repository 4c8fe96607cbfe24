/*
 * Asks the player for a review or for permission to notify, at moments chosen by a PopupQueue that
 * is fed after merges. The queue calls its tasks synchronously, so whether a prompt is coming is
 * known before onMergeCheckAndShowPopup returns. A review prompt holds the adverts at once, opens
 * its screen after a delay, and frees the queue and the HUD again through onScreenPop. setUp has
 * to run first, since it adds the tasks and starts the clock.
 */
#include "game_screen/flow/InGamePopupManager.h"

#include <optional>

#include "foundation/state/Globals.h"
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

}  // namespace

std::optional<InGamePopupManager::RateRequest> InGamePopupManager::dueRateRequest() {
    const auto& rules = PopupRules::instance();
    if (!rules.doShowRatePopUpOnMerge()) return std::nullopt;
    const PopUp popup = rules.getRatePopUp();
    if (!popup.doShow) return std::nullopt;

    // The store's flow is started only once a popup is certain; a null find makes the request
    // non-native.
    auto* storeReview = InAppReviewAndroid::find();
    if (storeReview) storeReview->initFlow();
    return RateRequest{popup, storeReview != nullptr};
}

void InGamePopupManager::setUp() {
    lastDT = now();
    addReviewTask(reviewExp);
    if (!PushNotificationsManager::instance().doShowNotificationReward()) return;
    queue.addTask({pushKey, true, pushMerges, pushExp, true, [this] { checkForPush(); }});
}

void InGamePopupManager::addReviewTask(int targetExp) {
    queue.addTask({reviewKey, true, reviewMerges, targetExp, true, [this] { showRateUsDialogRepeat(); }});
}

void InGamePopupManager::onResume() {
    lastDT = now();
}

bool InGamePopupManager::onMergeCheckAndShowPopup(int mergeCount) {
    if (!queue.isAwake()) return false;
    // Stored before the queue runs, because checkForPush reads it from inside that call.
    lastMergeCount = mergeCount;
    const TimeSpan timeSpan = now() - std::exchange(lastDT, now());
    return queue.onMergeCompletion(mergeCount, timeSpan.totalSeconds(), globals().userProfile.exp);
}

void InGamePopupManager::showRateUsDialogRepeat() {
    // When no request is due, the task's count is already cleared but no cool-down starts, so 5
    // merged blocks must gather again before the next try.
    if (const auto request = dueRateRequest()) showReviewScreen(*request);
}

void InGamePopupManager::showRateUsDialog() {
    const auto request = dueRateRequest();
    if (!request) return;
    queue.setTask("RateUsShow", false, -1);
    showReviewScreen(*request);
}

void InGamePopupManager::showReviewScreen(const RateRequest& request) {
    // Marked now and not when the screen opens 0.6 seconds later, so that a queued prompt is
    // reported for this very merge and no other task runs in the same pass.
    queue.onScreenShown();
    prompt(ScreenType::ReviewUsScreen, getDelayTime(),
           ReviewUsScreenData{.onPop = whenClosed(), .isNative = request.isNative, .popupObj = request.popup});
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

// A refusal leaves the repeating task enabled, to try again after 3 more merged blocks. On success
// at exp 13, the review task is replaced by one that needs 14.
void InGamePopupManager::checkForPush() {
    if (lastMergeCount < pushMerges || !PushNotificationsManager::instance().checkForNotification()) return;
    // One request is enough for this block: the review waits for the next.
    if (const int exp = globals().userProfile.exp; exp >= reviewExp) addReviewTask(exp + 1);
    // The queue sets the enabled flag before it calls this action, so switching it off here lasts.
    queue.setTask(pushKey, false, -1);
}

}  // namespace solvary
