/*
 * Slides screens in from the right with an elastic overshoot, scales dialogs up in place, and
 * slides either out again. Each transition first cancels the node's running tweens, so a screen
 * reopened while leaving is not still pulled away.
 */
#include "shell/screens/TransitionManager.h"

#include "platform/engine/Stage.h"

namespace solvary::TransitionManager {
namespace {

constexpr float enteryTime = 1;
constexpr float exitTime = 0.25f;
constexpr float overShoot = 0.15f;
constexpr float period = 0.65f;
constexpr float dialogTime = 0.5f;
constexpr float dialogStartScale = 0;

}  // namespace

float offScreenXPos() {
    // A window narrower than the base gives 1800; at 1.5 times the base width it is 1.5 * 1200 =
    // 1800 too.
    const float ratio = stage().windowSize().x / Stage::baseSize.x;
    return ratio < 1 ? 1800 : ratio * 1200;
}

void setOffScreenPos(Node& screen) {
    screen.setPosition({offScreenXPos(), 0});
}

void pushIn(Node& screen, Action onComplete) {
    tween::cancel(screen);
    setOffScreenPos(screen);
    tween::moveX(screen, 0, enteryTime).ease(Ease::OutElastic, overShoot, period).then(std::move(onComplete));
}

void pushInDialog(Node& screen, Action onComplete) {
    tween::cancel(screen);
    // popOut leaves a node parked at the right, so a reopened dialog has to be brought back first.
    screen.setPosition({});
    screen.setScale(dialogStartScale);
    tween::scale(screen, 1, dialogTime).ease(Ease::OutBack).then(std::move(onComplete));
}

void popOut(Node& screen) {
    tween::cancel(screen);
    tween::moveX(screen, offScreenXPos(), exitTime);
}

}  // namespace solvary::TransitionManager
