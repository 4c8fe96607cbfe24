/*
 * Builds a glow, turning rays and seven small stars, and animates the rays and the stars. A start
 * can be repeated: it resets the stars and staggers them again, but leaves a turn of the rays that
 * is under way alone. The stop reaches just the stars.
 */
#include "foundation/widgets/DiamondsShining.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr float settleSeconds = 1;
constexpr Vec2 settledPlace{0, -30};

}  // namespace

DiamondsShining::DiamondsShining(float side) {
    constexpr int starCount = 7;
    setSize({side, side});
    kit::icon(*this, "ui/glow", side).setColor(kit::palette::gold.faded(0.55f));
    diamondBkRect = &kit::icon(*this, "ui/rays", side);
    diamondBkRect->setColor(kit::palette::gold.faded(0.6f));
    for (int i = 0; i < starCount; ++i) {
        // Three sevenths of a turn apart, so that neighbours do not pulse together.
        const Vec2 place = direction(20 + static_cast<float>(i) * 360 * 3 / starCount) * side * (i % 2 ? 0.31f : 0.38f);
        starsList.push_back(&kit::icon(*this, "ui/sparkle", side * (i % 3 ? 0.07f : 0.11f), place));
        starsList.back()->setScale(0);
    }
}

void DiamondsShining::startToShine() {
    stopAnim();
    float delay = 0.05f;
    for (Image* star : starsList) {
        star->setScale(0);
        tween::scale(*star, 1, starTime).delay(delay).pingPong();
        // Star i begins 0.05 + 0.1 * i seconds after the start, so the seventh begins at 0.65.
        delay += 0.1f;
    }
    // A second loop would be laid over the first on every restart.
    if (!tween::isRunning(*diamondBkRect)) tween::rotateBy(*diamondBkRect, 360, 20).loop();
    tween::after(*this, settleSeconds, [this] { diamondBkRect->setPosition(settledPlace); });
}

void DiamondsShining::stopAnim() {
    for (const Image* star : starsList) tween::cancel(*star);
}

}  // namespace solvary
