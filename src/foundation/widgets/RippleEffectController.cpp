/*
 * Runs a ring through one shared step that scales and fades it over the same two seconds. The
 * repeating mode passes itself on as what follows, while the single ripple passes the stop, which
 * makes the ring ready for another start.
 */
#include "foundation/widgets/RippleEffectController.h"

#include "platform/engine/Tween.h"

namespace solvary {

RippleEffectController::RippleEffectController(float side) : Image("ui/circle_ring") {
    setSize({side, side});
    setScale(0);
}

void RippleEffectController::startAnim(float delay) {
    if (isAnimRunning || !isActiveInHierarchy()) return;
    isAnimRunning = true;
    setScale(0);
    tween::after(*this, delay, [this] { cycle(); });
}

void RippleEffectController::startAnim(Vec2 position) {
    bringToFront();
    setPosition(position);
    // Blocks a repeating start until this ripple has ended.
    isAnimRunning = true;
    spread(0.5f, 1.5f, [this] { stopAnim(); });
}

void RippleEffectController::stopAnim() {
    tween::cancel(*this);
    setScale(0);
    isAnimRunning = false;
}

void RippleEffectController::cycle() {
    spread(0, 1, [this] { cycle(); });
}

void RippleEffectController::spread(float from, float to, Action then) {
    constexpr float seconds = 2;
    // Tweens left from an earlier ripple would pull against the new ones.
    tween::cancel(*this);
    setScale(from);
    setColor(Color::white());
    tween::scale(*this, to, seconds).ease(Ease::OutQuad);
    // What follows hangs on the fade alone, so it runs once per ripple.
    tween::fade(*this, 0, seconds).ease(Ease::OutQuad).then(std::move(then));
}

}  // namespace solvary
