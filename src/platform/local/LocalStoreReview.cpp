/*
 * Acts out a store's rating request. `behaviour`, read when the posted launch runs, decides
 * whether the focus is reported as taken, whether a sheet opens and what result is passed on. The
 * chosen stars only change the picture and are not reported.
 */
#include "platform/local/LocalStoreReview.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/local/Later.h"
#include "platform/local/Sheet.h"

namespace solvary {
namespace {

constexpr int starCount = 5;

void addStars(Node& row) {
    const float side = row.size().y;
    for (int star = 0; star < starCount; ++star) {
        const auto rate = [&row, star] {
            // Counts on `findAll` returning the images from left to right, and on the row holding
            // no others. Tapping the button with `star` 2 fills images 0 to 2, which makes three
            // stars.
            int index = 0;
            for (auto* image : row.findAll<Image>())
                image->setSprite(index++ <= star ? "icons/star" : "icons/star_empty");
        };
        // Centres the row: with a side of 100, the five stars sit at -230, -115, 0, 115 and 230.
        const Vec2 position{(static_cast<float>(star) - (starCount - 1) / 2.0f) * side * 1.15f, 0};
        auto& button =
            row.addAt<Button>(position, {side, side}, Handler{"sheetStar:" + std::to_string(star + 1), rate});
        button.add<Image>("icons/star").fillParent();
    }
}

}  // namespace

void LocalStoreReview::prepare(Completion onPrepared) {
    later(*this, [onPrepared] { onPrepared(!isOffline()); });
}

void LocalStoreReview::launch(std::function<void()> onShown, Completion onFinished) {
    later(*this, [this, onShown, onFinished] {
        if (behaviour != Behaviour::Withheld && behaviour != Behaviour::Fail) onShown();
        if (behaviour != Behaviour::Ask) {
            // Answered and Withheld report success here, the two failing behaviours report false.
            return onFinished(behaviour != Behaviour::Fail && behaviour != Behaviour::FailAfterShowing);
        }

        // Both buttons report success, so the caller cannot tell a rating from a refusal.
        const auto finish = guarded([onFinished](const std::string&) { onFinished(true); });
        Sheet::open({
            .icon = "ui/app_icon",
            .title = "Rate Solvary",
            .message = "On a phone, the store would ask you here. Your rating goes nowhere.",
            .extra = addStars,
            .choices = {{"sheetNotNow", "Not now", finish}, {"sheetSubmit", "Submit", finish}},
        });
    });
}

}  // namespace solvary
