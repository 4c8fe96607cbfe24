#pragma once

namespace solvary {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    OutBounce,
    /// Swings to the target and settles back at the start.
    Punch,
};

struct Easing {
    Ease curve = Ease::Linear;
    /// Scales how far the back and elastic curves pass their ends.
    float overshoot = 1;
    /// One swing of the elastic curves, as a share of the whole time.
    float period = 0.3f;

    /// Progress at a time from 0 to 1.
    float operator()(float t) const;
};

}  // namespace solvary
