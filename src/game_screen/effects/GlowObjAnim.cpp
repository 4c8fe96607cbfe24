#include "game_screen/effects/GlowObjAnim.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr float animTime = 0.35f;
constexpr float fadeStartsAfter = 0.15f;
constexpr float fadeSeconds = animTime + 0.05f;
constexpr int starCount = 6;

}  // namespace

GlowObjAnim::GlowObjAnim(float blockSize) {
    kit::icon(*this, "ui/glow", 2.4f * blockSize).setColor(kit::palette::cyan);
    for (int i = 0; i < starCount; ++i) {
        const bool large = i % 2 == 0;
        const Vec2 place = direction(20 + 360.f * i / starCount) * blockSize * (large ? 0.8f : 0.95f);
        kit::icon(*this, "ui/sparkle", large ? 56 : 36, place);
    }
    reset();
}

void GlowObjAnim::ScaleUpAnim(float delay) {
    reset();
    tween::scale(*this, 1, animTime).delay(delay);
    tween::after(*this, delay + fadeStartsAfter, [this] { FadeAnim(); });
}

void GlowObjAnim::FadeAnim() {
    tween::alpha(*this, 0, fadeSeconds).then([this] { reset(); });
}

void GlowObjAnim::reset() {
    tween::cancel(*this);
    setScale(0);
    setAlpha(1);
}

}  // namespace solvary
