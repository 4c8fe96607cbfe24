#include "game_screen/hints/HandMoveController.h"

#include <cmath>
#include <numbers>

#include "game_screen/hints/PointingHand.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

constexpr float pauseSeconds = 1;
constexpr float moveSeconds = 0.8f;
constexpr float scaleTime = 0.6f;
constexpr float rotateTime = 0.6f;
/// The press tilts the hand away about the screen's horizontal axis: (20, 0, 0) in angles.
constexpr float tiltDegrees = 20;

}  // namespace

HandMoveController::HandMoveController() : handImage(add()), tiltImage(handImage.add<PointingHand>()) {
    handImage.setActive(false);
}

void HandMoveController::showHand() {
    hideHand();
    moveFromStartPos();
}

void HandMoveController::hideHand() {
    tween::cancel(handImage);
    tween::cancel(tiltImage);
    handImage.setActive(false);
    handImage.setScale(1);
    tiltImage.setScale(1);
}

void HandMoveController::moveFromStartPos() {
    if (noOfAnim == 0 || !startPosRef) return hideHand();
    --noOfAnim;
    handImage.setWorldPosition(startPosRef->worldPosition());
    // Back to the rotation it had before the first demonstration: none.
    tiltImage.setScale(1);
    tween::after(handImage, pauseSeconds, [this] {
        if (!targetObject) return hideHand();
        handImage.setActive(true);
        tween::moveWorld(handImage, targetObject->worldPosition(), moveSeconds).then([this] { showPointDown(); });
    });
}

void HandMoveController::showPointDown() {
    tween::scale(handImage, 0.8f, scaleTime).pingPong(1);
    // Seen from the front, a turn about the horizontal axis foreshortens the hand's height.
    const float tilted = std::cos(tiltDegrees * std::numbers::pi_v<float> / 180);
    tween::scale(tiltImage, Vec2{1, tilted}, rotateTime).then([this] { moveFromStartPos(); });
}

}  // namespace solvary
