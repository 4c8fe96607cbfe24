#include "game_screen/notices/FreeNotiAnimation.h"

#include "foundation/kit/Kit.h"
#include "shell/Diamonds.h"

namespace solvary {
namespace {

constexpr float timeRotation = 1.4f;
constexpr float timeMove = 1.3f;
constexpr float angle = 15;

/// The bottom of a parabola, from right to left.
std::vector<Vec2> swingPoints() {
    constexpr int pointsPerSide = 8;
    std::vector<Vec2> points;
    for (int i = pointsPerSide; i >= -pointsPerSide; --i) {
        const float x = static_cast<float>(i) / 3;
        if (i != 0) points.push_back({x, x * x});
    }
    return points;
}

}  // namespace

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
    if (freeRect.isActive()) return true;
    freeRect.setActive(true);
    runAnim(swingPoints(), angle);
    return true;
}

void FreeNotiAnimation::runAnim(std::vector<Vec2> points, float degrees) {
    tween::path(freeRect, points, timeMove);
    tween::rotate(freeRect, degrees, timeRotation).then([this, points, degrees] {
        runAnim({points.rbegin(), points.rend()}, -degrees);
    });
}

void FreeNotiAnimation::stopAnim() {
    tween::cancel(freeRect);
    freeRect.setRotation(0);
    freeRect.setPosition({});
    freeRect.setActive(false);
}

}  // namespace solvary
