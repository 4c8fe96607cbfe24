#pragma once

#include "foundation/widgets/FramedBurst.h"

namespace solvary {

class Block;

/// The burst of a smashed block: the block's colour flying apart, frame by frame, with a star frame over each.
class SmashAnim : public FramedBurst {
public:
    SmashAnim();

    /// Plays over the block, above everything beside it. The completion comes with the last frame.
    void runAnim(const Block& block, Color colour, Action onCompletion);
};

}  // namespace solvary
