#include "game_screen/notices/FreeNotiAnimation.h"

#include "foundation/kit/Kit.h"
#include "shell/Diamonds.h"

namespace solvary {
namespace {

constexpr float timeRotation = 1.4f;
constexpr float timeMove = 1.3f;
constexpr float angle = 15;

constexpr Vec2 swingOrigin{0, -10};
constexpr int swingPointCount = 16;
constexpr float swingDivisor = 3;

}  // namespace

std::vector<Vec2> FreeNotiAnimation::setPoints(Vec2 org, int totalPoints, float div) {
    const int half = totalPoints / 2;
    std::vector<Vec2> points;
    for (int i = half; i >= -half; --i) {
        const float x = (org.x + std::abs(i)) / div;
        if (i != 0) points.push_back({i > 0 ? x : -x, x * x});
    }
    return points;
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
    if (freeRect.isActive()) return true;
    freeRect.setActive(true);
    startAnim();
    return true;
}

void FreeNotiAnimation::startAnim() {
    const auto points = setPoints(swingOrigin, swingPointCount, swingDivisor);
    freeRect.setPosition(points.front());
    runAnim(points, angle);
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
