/*
 * Builds a clipped window with a turning light in it and particles over it. The light is switched
 * by scale: 0 is out and 1 is full, while its rotation loops from the start either way. lightUp
 * grows it gently, setLight jumps, and present combines the jump with a swing of the prize and a
 * nudge.
 */
#include "game_screen/screens/parts/Showcase.h"

#include "foundation/kit/Entrance.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Device.h"
#include "platform/engine/Particles.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float secondsPerTurn = 10;

}  // namespace

Showcase::Showcase(float height, Color light) {
    constexpr float lightSide = 790, rim = 3;
    setSize({kit::space::dialog, height});
    kit::well(*this, {}, size());
    // Three units shorter and moved up by half of that, so the tops line up and a rim of 3 units
    // of the well shows at the bottom.
    window_ = &addAt({0, rim / 2}, size() - Vec2{0, rim});
    window_->setClips(true);

    // First child of the window, so what callers add later stands in front of the light.
    spinnerImageRect = &window_->add();
    kit::icon(*spinnerImageRect, "ui/glow", lightSide).setColor(light);
    kit::icon(*spinnerImageRect, "ui/rays", lightSide).setColor(lerp(light, Color::white(), 0.6f).faded(0.55f));
    kit::icon(*spinnerImageRect, "ui/glow", lightSide / 2).setColorAlpha(0.6f);
    spinnerImageRect->setScale(0);
    tween::rotateBy(*spinnerImageRect, -360, secondsPerTurn).loop();

    // A child of the showcase and not of the window, so the sparks are not cut off at the window's
    // edge.
    particles = &add<Particles>();
}

void Showcase::lightUp(float delay, float seconds) {
    entrance::growIn(*spinnerImageRect, delay, seconds);
}

void Showcase::setLight(bool on) {
    // Ends a growth begun by lightUp, which would otherwise go on changing the scale. It ends the
    // turning as well, so that has to be started again below.
    tween::cancel(*spinnerImageRect);
    spinnerImageRect->setScale(on ? 1 : 0);
    tween::rotateBy(*spinnerImageRect, -360, secondsPerTurn).loop();
}

// Two bursts at once: 16 sparks that shrink and are gone within a second, and 30 spinning pieces
// that gravity pulls down and that last a little longer.
void Showcase::burst() {
    using namespace kit::palette;
    particles->emit({.sprite = "ui/sparkle",
                     .colors = {text, gold},
                     .count = 16,
                     .size = {64, 64},
                     .endScale = 0.3f,
                     .speed = {700, 1400},
                     .seconds = {0.6f, 1},
                     .drag = 3.5f});
    particles->emit({.sprite = "board/hex",
                     .colors = {gold, cyan, red, green, orange},
                     .count = 30,
                     .size = {28, 28},
                     .scale = {0.5f, 1},
                     .speed = {600, 1500},
                     .spin = {-400, 400},
                     .seconds = {0.8f, 1.3f},
                     .gravity = 900,
                     .drag = 3});
}

void Showcase::present(Node& prize, bool alwaysNudge) {
    setLight(true);
    tween::rotate(prize, -20, 0.6f).ease(Ease::Punch);
    // The nudge comes shortly after the swing has begun. The callback holds just the flag, so it
    // does not depend on the prize still being there.
    tween::after(*this, 0.15f, [alwaysNudge] {
        // Goes straight to the device, past the sound controller that the other way asks.
        if (alwaysNudge) return device().vibrate(uiGlobals().hapticType);
        sounds().playEventHaptic();
    });
}

}  // namespace solvary
