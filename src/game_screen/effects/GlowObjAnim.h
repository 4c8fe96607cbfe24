#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// The glow and the stars that bloom behind a new block in the dock.
class GlowObjAnim : public Node {
public:
    explicit GlowObjAnim(float blockSize);

    void ScaleUpAnim(float delay);

private:
    void FadeAnim();
    void reset();
};

}  // namespace solvary
