/*
 * Makes a row of dots pulse by chaining tweens: the end of one step starts the opposite one,
 * without a limit, until hideLoader cancels them. The node's active state doubles as the record of
 * whether the loader is running.
 */
#include "foundation/widgets/DotsLoaderController.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {
constexpr float stepSeconds = 0.7f;
constexpr float smallScale = 0.2f;
}  // namespace

DotsLoaderController::DotsLoaderController(float dotSide, int count, float addDelay) : addDelay(addDelay) {
    auto& row = kit::row(*this, dotSide / 2);
    for (int i = 0; i < count; ++i) ScreenLoaderDots.push_back(&kit::icon(row, "ui/circle", dotSide));
    setSize(row.size());
    setActive(false);
}

void DotsLoaderController::showLoader() {
    if (isActive()) return;
    setActive(true);
    float delay = 0;
    for (Image* dot : ScreenLoaderDots) {
        dot->setScale(1);
        dot->setColorAlpha(0.8f);
        tween::fade(*dot, 1, stepSeconds).delay(delay);
        tween::scale(*dot, smallScale, stepSeconds).delay(delay).then([this, dot] { pulse(*dot, false); });
        // Just the first step is delayed. Later steps last equally long, so the offset persists:
        // with the default 0.35 the dots begin at 0, 0.35 and 0.7 seconds.
        delay += addDelay;
    }
}

void DotsLoaderController::pulse(Image& dot, bool grow) {
    tween::fade(dot, grow ? 1 : 0.2f, stepSeconds);
    // The chain hangs on the scaling alone; the fade runs beside it.
    tween::scale(dot, grow ? 1 : smallScale, stepSeconds).then([this, &dot, grow] { pulse(dot, !grow); });
}

void DotsLoaderController::hideLoader() {
    for (const Image* dot : ScreenLoaderDots) tween::cancel(*dot);
    setActive(false);
}

}  // namespace solvary
