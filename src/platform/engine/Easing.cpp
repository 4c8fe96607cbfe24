/*
 * Maps a time from 0 to 1 onto the progress of an animation curve. For the power, sine,
 * exponential and back curves only the accelerating form is a formula; the others call the
 * operator again, with the same overshoot and period, on a flipped or halved time. Bounce, elastic
 * and punch have helpers of their own.
 */
#include "platform/engine/Easing.h"

#include <cmath>
#include <numbers>

namespace solvary {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float outBounce(float t) {
    // 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75; the second starts there
    // at 0.25 + 0.75 = 1, and the curve has no jump.
    const auto arc = [&](float peak, float floor) { return 7.5625f * (t - peak) * (t - peak) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float outElastic(float t, float overshoot, float period) {
    // The cosine is 0 after a quarter of a period, so with a period of 0.3 the target is first
    // reached at t = 0.075.
    const float swing = -std::exp2(-10 * t) * std::cos(2 * pi * t / period);
    // The first approach is left whole; only what passes the target is scaled.
    return 1 + (t < period / 4 ? swing : swing * overshoot);
}

float punch(float t) {
    constexpr float firstPeak = 0.62f;
    return std::sin(5 * pi * t) * std::pow(1 - t, 4.f) / firstPeak;
}

}  // namespace

float Easing::operator()(float t) const {
    // The ends are returned exactly because a formula may miss them: InExpo would give about 0.001
    // at 0.
    if (t <= 0) return 0;
    if (t >= 1) return curve == Ease::Punch ? 0 : 1;

    const auto in = [&](Ease shape, float x) { return Easing{shape, overshoot, period}(x); };
    const auto mirrored = [&](Ease shape) { return 1 - in(shape, 1 - t); };
    // InOutQuad at 0.25 gives 0.5 * 0.5 / 2 = 0.125, and at 0.75 it gives 1 - 0.125 = 0.875.
    const auto both = [&](Ease shape) { return t < 0.5f ? in(shape, 2 * t) / 2 : 1 - in(shape, 2 - 2 * t) / 2; };
    const float back = 1.70158f * overshoot;

    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return mirrored(Ease::InQuad);
        case Ease::InOutQuad: return both(Ease::InQuad);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return mirrored(Ease::InCubic);
        case Ease::InOutCubic: return both(Ease::InCubic);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return mirrored(Ease::InQuart);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return mirrored(Ease::InSine);
        case Ease::InOutSine: return both(Ease::InSine);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return mirrored(Ease::InExpo);
        // Negative until t = back / (back + 1), about 0.63 at an overshoot of 1; an overshoot of 0
        // leaves a plain cubic.
        case Ease::InBack: return t * t * ((back + 1) * t - back);
        case Ease::OutBack: return mirrored(Ease::InBack);
        case Ease::InOutBack: return both(Ease::InBack);
        case Ease::InElastic: return mirrored(Ease::OutElastic);
        case Ease::OutElastic: return outElastic(t, overshoot, period);
        case Ease::InOutElastic: return both(Ease::InElastic);
        case Ease::OutBounce: return outBounce(t);
        case Ease::Punch: return punch(t);
    }
    return t;
}

}  // namespace solvary
