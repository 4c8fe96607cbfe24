/*
 * Swings a small badge along a shallow arc while tilting it to and fro. checkVideoAdAndShowFree()
 * starts or stops it by whether a video is on offer. The motion is a chain of tween callbacks in
 * which runAnim() calls itself again after each full swing, and isAnimRunning guards both the
 * start and the stop.
 */
#include "game_screen/notices/FreeNotiAnimation.h"

#include "foundation/kit/Kit.h"
#include "shell/Diamonds.h"

namespace solvary {
namespace {

constexpr Vec2 swingOrigin{0, -10};
constexpr int swingPointCount = 16;
constexpr float swingDivisor = 3;

}  // namespace

// Computes the right half of y = x² and mirrors it for the left. With org.x 0, 16 points and div
// 3, x runs from 1/3 to 8/3, so the first list goes from (2.67, 7.11) down to the bottom and up to
// (-2.67, 7.11). The second list runs the other way.
std::pair<std::vector<Vec2>, std::vector<Vec2>> FreeNotiAnimation::setPoints(Vec2 org, int totalPoints, float div) {
    std::vector<Vec2> positive(static_cast<std::size_t>(std::max(totalPoints, 0)));
    std::vector<Vec2> negative(positive.size());
    const int half = totalPoints / 2;
    // Fewer than two points make no half to mirror, so the lists come back as they are, empty or
    // zeroed.
    if (half < 1) return {positive, negative};
    const auto at = [](std::vector<Vec2>& points, int index) -> Vec2& {
        return points[static_cast<std::size_t>(index)];
    };
    for (int i = 0; i < half; ++i) {
        const float a = (org.x + static_cast<float>(i) + 1) / div;
        at(positive, half - 1 - i) = {a, a * a};
        at(negative, half + i) = {a, a * a};
    }
    for (int j = 0; j < half; ++j) {
        const Vec2 mirrored{-at(positive, j).x, at(positive, j).y};
        at(positive, totalPoints - 1 - j) = mirrored;
        at(negative, j) = mirrored;
    }
    return {positive, negative};
}

FreeNotiAnimation::FreeNotiAnimation() : freeRect(add()) {
    kit::sliced(freeRect, "ui/round", 26, {}, {124, 52}).setColor(kit::palette::red);
    kit::label(freeRect, "FREE", kit::type::body.sized(36));
    freeRect.setActive(false);
}

bool FreeNotiAnimation::checkVideoAdAndShowFree() {
    if (diamonds::isVideoOnOffer()) return runNotiAnim();
    stopAnim();
    return false;
}

bool FreeNotiAnimation::runNotiAnim() {
    // A second start must not get through: it would store a tilt from mid-swing as the rest
    // rotation.
    if (isAnimRunning) return true;
    freeRect.setActive(true);
    isAnimRunning = true;
    freeOrgRotation = freeRect.rotation();
    startAnim();
    return true;
}

void FreeNotiAnimation::startAnim() {
    if (pointsPositive.empty())
        std::tie(pointsPositive, pointsNegative) = setPoints(swingOrigin, swingPointCount, swingDivisor);
    freeRect.setPosition(pointsPositive.front());
    runAnim();
}

void FreeNotiAnimation::runAnim() {
    if (!isAnimRunning) return;
    tween::path(freeRect, pointsPositive, timeMove);
    // The rotation takes 1.4 s and the path 1.3 s, so chaining on the rotation lets each path
    // finish before the next begins.
    tween::rotate(freeRect, angle, timeRotation).then([this] {
        tween::path(freeRect, pointsNegative, timeMove);
        tween::rotate(freeRect, -angle, timeRotation).then([this] { runAnim(); });
    });
}

void FreeNotiAnimation::stopAnim() {
    // Reads and clears the flag in one step. When nothing runs, the badge is left alone, since no
    // rest rotation may have been stored yet.
    if (!std::exchange(isAnimRunning, false)) return;
    tween::cancel(freeRect);
    freeRect.setRotation(freeOrgRotation);
    freeRect.setPosition({});
}

}  // namespace solvary
