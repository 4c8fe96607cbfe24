/*
 * Draws a glow with a ring of stars that grows from nothing, fades and resets itself for the next
 * run. Growth and fade overlap: without a delay, growth ends at 0.35 s, while the fade runs from
 * 0.15 s to 0.55 s.
 */
#include "game_screen/effects/GlowObjAnim.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr float fadeStartsAfter = 0.15f;
constexpr int starCount = 6;

}  // namespace

GlowObjAnim::GlowObjAnim(float blockSize) : glowBase(kit::icon(*this, "fx/dock_glow", 2.4f * blockSize)) {
    for (int i = 0; i < starCount; ++i) {
        const bool large = i % 2 == 0;
        // The stars stand 60 degrees apart from 20 on, large and small in turn: star 1 is small,
        // at 80 degrees and 0.95 of a block.
        const Vec2 place = direction(20 + 360.f * i / starCount) * blockSize * (large ? 0.8f : 0.95f);
        stars.push_back(&kit::icon(*this, "ui/sparkle", large ? 56 : 36, place));
    }
    setScale(initialScale);
}

void GlowObjAnim::ScaleUpAnim(float delay) {
    this->delay = delay;
    tween::scale(*this, targetScale, animTime).delay(delay);
    tween::after(*this, delay + fadeStartsAfter, [this] { FadeAnim(); });
}

void GlowObjAnim::FadeAnim() {
    const float seconds = animTime + 0.05f;
    for (Image* star : stars) tween::fade(*star, 0, seconds);
    tween::fade(glowBase, 0, seconds).then([this] {
        setScale(initialScale);
        // White brings back the alpha that the fade took to 0; without it the next run would be
        // invisible.
        glowBase.setColor(Color::white());
        for (Image* star : stars) star->setColor(Color::white());
    });
}

}  // namespace solvary
