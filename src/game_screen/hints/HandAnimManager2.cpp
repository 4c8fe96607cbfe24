/*
 * Plays the demonstration as a routine that moves the hand to this node's origin and then acts out
 * the presses with the ring and a smaller hand. It ends in stopHandAnim, whether the loops run out
 * or update sees a press.
 */
#include "game_screen/hints/HandAnimManager2.h"

#include "foundation/kit/Kit.h"
#include "game_screen/hints/PointingHand.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

constexpr Vec2 handStartPos{-141, 21};
constexpr float approachSeconds = 1.2f;
constexpr double pressSeconds = 1;

}  // namespace

HandAnimManager2::HandAnimManager2()
    : circleImage(kit::icon(*this, "ui/circle_ring", 110)), handImage(add<PointingHand>()) {
    setActive(false);
}

void HandAnimManager2::startHandAnim(int noOfLoops, std::function<void(int)> onStop) {
    if (isActive()) return;
    onAnimStop = std::move(onStop);
    setActive(true);
    startRoutine(*this, demonstrate(noOfLoops));
}

Routine HandAnimManager2::demonstrate(int noOfAnimLoop) {
    setPressed(false);
    // Asked for 2 loops, the count is 3 when both have run, and 2 when a press cuts the second
    // short.
    for (animLoopCount = 1; animLoopCount <= noOfAnimLoop; ++animLoopCount) {
        handImage.setPosition(handStartPos);
        tween::move(handImage, {}, approachSeconds);
        co_await waitSeconds(approachSeconds);
        // Down, up, down.
        for (int beat = 0; beat < 3; ++beat) {
            setPressed(beat != 1);
            co_await waitSeconds(pressSeconds);
        }
        setPressed(false);
    }
    stopHandAnim();
}

void HandAnimManager2::setPressed(bool pressed) {
    circleImage.setActive(pressed);
    handImage.setScale(pressed ? 0.85f : 1);
}

void HandAnimManager2::update(float) {
    if (stage().input().wasPointerPressed()) stopHandAnim();
}

void HandAnimManager2::stopHandAnim() {
    if (!isActive()) return;
    stopRoutines(*this);
    tween::cancel(handImage);
    setActive(false);
    // The callback is taken out, and the node hidden, before the call, so the callback may itself
    // start a new demonstration.
    if (const auto tell = std::exchange(onAnimStop, nullptr)) tell(animLoopCount);
}

}  // namespace solvary
