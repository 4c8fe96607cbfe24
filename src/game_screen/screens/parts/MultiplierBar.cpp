/*
 * Runs a looping clock that is turned into a needle position, and from that position into the
 * nearest mark. Each step goes through moveNeedle, which raises the mark and tells onChange when
 * the mark differs from the last. stopNeedle and haltNeedle end the loop; startNeedle can set it
 * going again.
 */
#include "game_screen/screens/parts/MultiplierBar.h"

#include <cmath>

namespace solvary {
namespace {

constexpr float markPitch = 110;
// Seven marks have six gaps, so the outer ones stand at 110 * 6 / 2 = 330 on either side of the
// centre.
constexpr float reach = markPitch * (MultiplierBar::rewardsX.size() - 1) / 2;
constexpr float outSeconds = 1.6f, backSeconds = 1.5f;

// The colours are indexed from the lowest multiplier: 2 takes the first and 5 the fourth. A higher
// one in rewardsX needs another colour here, or at() throws.
Color inkOf(int multiplier) {
    constexpr std::array inks{kit::palette::blue, kit::palette::green, kit::palette::orange, kit::palette::red};
    return inks.at(static_cast<std::size_t>(multiplier - MultiplierBar::rewardsX.front()));
}

/// Quartic, so that the needle lingers on the poor marks at the ends and hurries over the best one.
float eased(float t) {
    // The halves meet at 0.5, where both give 0.5. At a quarter of the time the needle has covered
    // just 8 / 256, about 3% of the way.
    return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - 8 * std::pow(1 - t, 4.f);
}

// Goes from 330 to -330 in 1.6 seconds and back in 1.5. At 3.1 seconds it is at 330 again, where
// the next loop begins, so there is no jump.
float needleXAt(float seconds) {
    if (seconds < outSeconds) return lerp(reach, -reach, eased(seconds / outSeconds));
    return lerp(-reach, reach, eased((seconds - outSeconds) / backSeconds));
}

}  // namespace

MultiplierBar::MultiplierBar(std::function<void(int)> onChange) : onChange(std::move(onChange)) {
    setSize({kit::space::dialog, 140});
    for (std::size_t i = 0; i < rewardsX.size(); ++i) {
        const Vec2 place{static_cast<float>(i) * markPitch - reach, 26};
        Image& mark = kit::sliced(*this, Sprite("ui/card").inked(inkOf(rewardsX[i])), 36, place, {markPitch - 10, 84});
        kit::label(mark, fmt::format("x{}", rewardsX[i]), kit::type::heading.sized(46), {0, 4});
        xRewardValueObjs[i] = &mark;
    }
    needle = &kit::icon(*this, "ui/needle", 68, {reach, -38});
}

void MultiplierBar::startNeedle(float delay) {
    constexpr float period = outSeconds + backSeconds;
    // The needle speaks for its mark from its first step, even where it stopped last time.
    if (raised) raised->setScale(1);
    raised = nullptr;
    tween::value(*needle, 0, period, period, [this](float t) { moveNeedle(needleXAt(t)); }).delay(delay).loop();
}

int MultiplierBar::stopNeedle() {
    // Chosen before the needle settles, so the caller has the multiplier at once and need not wait
    // for the 0.2 seconds of movement. That movement bypasses moveNeedle, so onChange stays quiet.
    const std::size_t mark = nearestMark();
    tween::cancel(*needle);
    tween::moveX(*needle, xRewardValueObjs[mark]->position().x, 0.2f);
    return rewardsX[mark];
}

void MultiplierBar::haltNeedle() {
    tween::cancel(*needle);
}

void MultiplierBar::moveNeedle(float x) {
    constexpr float raisedScale = 1.16f;
    needle->setX(x);
    const std::size_t mark = nearestMark();
    // Compares marks, not multipliers, so onChange is called once on entering a mark and not at
    // each step upon it.
    if (raised == xRewardValueObjs[mark]) return;
    if (raised) raised->setScale(1);
    raised = xRewardValueObjs[mark];
    raised->setScale(raisedScale);
    onChange(rewardsX[mark]);
}

std::size_t MultiplierBar::nearestMark() const {
    // An x of 40 gives 370 / 110 = 3.36, so mark 3, the x5. The index is valid because the needle
    // stays between -330 and 330, which gives 0 to 6.
    return static_cast<std::size_t>(std::lround((needle->position().x + reach) / markPitch));
}

}  // namespace solvary
