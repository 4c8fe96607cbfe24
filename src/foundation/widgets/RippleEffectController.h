#pragma once

#include "platform/engine/Image.h"

namespace solvary {

/// A ring that grows and fades, once or over and over.
class RippleEffectController : public Image {
public:
    explicit RippleEffectController(float side);

    /// Repeats until stopped. Does nothing while it runs or is hidden.
    void startAnim(float delay);
    /// One ripple there, above its siblings.
    void startAnim(Vec2 position);
    void stopAnim();

private:
    void spread(float from, float to, Action then);
    void cycle();

    bool isAnimRunning = false;
};

}  // namespace solvary
