#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace solvary {

class Image;

/// The glow and the stars that bloom behind a new block in the dock.
class GlowObjAnim : public Node {
public:
    explicit GlowObjAnim(float blockSize);

    /// Grows from whatever scale the glow has, then fades. A second run beside a running one adds its own tweens.
    void ScaleUpAnim(float delay);
    void FadeAnim();

    Image& glowBase;
    std::vector<Image*> stars;
    Vec2 initialScale{0, 0};
    Vec2 targetScale{1, 1};
    /// The start delay of the latest run.
    float delay = 0;
    float animTime = 0.35f;
};

}  // namespace solvary
