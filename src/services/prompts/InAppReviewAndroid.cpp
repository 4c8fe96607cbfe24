/*
 * Prepares the store's rating dialog, launches it, and falls back to the store page if the launch
 * fails or no dialog has appeared after ten seconds. The flags carry the state between the store's
 * callbacks and the timer.
 */
#include "services/prompts/InAppReviewAndroid.h"

#include <utility>

#include "foundation/util/Utillites.h"
#include "platform/engine/Tween.h"
#include "platform/services/StoreReview.h"

namespace solvary {

void InAppReviewAndroid::initFlow() {
    if (std::exchange(requestSend, true)) return;
    StoreReview::instance().prepare(guarded([this](bool succeeded) { isPrepared = succeeded; }));
}

void InAppReviewAndroid::showNativeDialog() {
    constexpr float patienceSeconds = 10;
    if (!isPrepared) return;

    tween::after(*this, patienceSeconds, [this] {
        if (!isDialogShown) openStorePage();
    });
    StoreReview::instance().launch(guarded([this] { isDialogShown = true; }), guarded([this](bool succeeded) {
                                       // The preparation is used up whether or not the launch
                                       // succeeded, and `initFlow` will not ask for another.
                                       isPrepared = false;
                                       if (succeeded) return;
                                       isDialogShown = true;
                                       openStorePage();
                                   }));
}

void InAppReviewAndroid::openStorePage() {
    // Both the error and the timer may want it.
    if (!std::exchange(isStorePageOpened, true)) Utillites::openStorePage();
}

}  // namespace solvary
