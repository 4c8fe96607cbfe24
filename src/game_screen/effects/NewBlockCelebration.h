#pragma once

#include "platform/engine/Particles.h"

namespace solvary {

/// Confetti for a new best block, in front of everything else. It is over within four seconds.
class NewBlockCelebration : public Particles {
public:
    /// The block is at that world position.
    void play(Vec2 block);
};

}  // namespace solvary
