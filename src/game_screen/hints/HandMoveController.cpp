#include "game_screen/hints/HandMoveController.h"

#include "game_screen/hints/PointingHand.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

constexpr float pauseSeconds = 1;
constexpr float moveSeconds = 0.8f;
constexpr float scaleTime = 0.6f;
constexpr float rotateTime = 0.6f;
constexpr float tiltDegrees = 20;

}  // namespace

HandMoveController::HandMoveController() : handImage(add<PointingHand>()) {
    handImage.setActive(false);
}

void HandMoveController::showHand() {
    hideHand();
    moveFromStartPos();
}

void HandMoveController::hideHand() {
    tween::cancel(handImage);
    handImage.setActive(false);
    handImage.setScale(1);
}

void HandMoveController::moveFromStartPos() {
    if (noOfAnim == 0 || !startPosRef) return hideHand();
    --noOfAnim;
    handImage.setWorldPosition(startPosRef->worldPosition());
    handImage.setRotation(0);
    tween::after(handImage, pauseSeconds, [this] {
        if (!targetObject) return hideHand();
        handImage.setActive(true);
        tween::moveWorld(handImage, targetObject->worldPosition(), moveSeconds).then([this] { showPointDown(); });
    });
}

void HandMoveController::showPointDown() {
    tween::scale(handImage, 0.8f, scaleTime).pingPong(1);
    tween::rotate(handImage, tiltDegrees, rotateTime).then([this] { moveFromStartPos(); });
}

}  // namespace solvary
