#include "game_screen/notices/PowerUpPopupAnim.h"

#include "platform/engine/Tween.h"

namespace solvary {
namespace {

constexpr float scaleDown = 0.7f;
constexpr float minAlpha = 0;
constexpr float maxAlpha = 0.4f;
constexpr float halfPulseSeconds = 0.7f;

}  // namespace

PowerUpPopupAnim::PowerUpPopupAnim(float side) : Image("ui/circle") {
    setSize({side, side});
    setActive(false);
}

void PowerUpPopupAnim::restart(float alpha) {
    tween::cancel(*this);
    setActive(true);
    setScale(scaleDown);
    setColorAlpha(alpha);
}

void PowerUpPopupAnim::preSettingForScaleUp() {
    restart(minAlpha);
}

void PowerUpPopupAnim::startAnim() {
    preSettingForScaleUp();
    tween::fade(*this, maxAlpha, halfPulseSeconds).pingPong();
}

void PowerUpPopupAnim::popUpScaleupAnim() {
    restart(maxAlpha);
    tween::scale(*this, 1, halfPulseSeconds).pingPong();
    tween::fade(*this, minAlpha, halfPulseSeconds).pingPong();
}

void PowerUpPopupAnim::cancelPopAnim() {
    tween::cancel(*this);
    setActive(false);
}

}  // namespace solvary
