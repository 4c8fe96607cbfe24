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
    if (!std::exchange(isPrepared, false)) return;

    tween::after(*this, patienceSeconds, [this] { fallBackToStorePage(); });
    StoreReview::instance().launch(guarded([this] { isDialogShown = true; }), guarded([this](bool succeeded) {
                                       if (!succeeded) fallBackToStorePage();
                                   }));
}

void InAppReviewAndroid::fallBackToStorePage() {
    if (!std::exchange(isDialogShown, true)) Utillites::openStorePage();
}

}  // namespace solvary
