#pragma once

#include <vector>

#include "game_screen/effects/MergeAnim.h"
#include "platform/engine/Pool.h"

namespace solvary {

class Particles;

/// The look of a merge: a tail from every block into the anchor, and the anchor's pop.
class AnimationController {
public:
    /// The layer has the board's coordinates, and lies under the blocks.
    AnimationController(Node& mergeAnimsParent, float blockSize);

    /// The anchor already holds its new exponent. There is at least one merging block.
    void runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks, Action onComp = {});
    void runMergeAnimation(Block& anchor, Block& mergingBlock, Action onComp);
    /// One tail and no pop.
    void runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast);

private:
    Pool<MergeAnim> mergeAnimObjs;
    Particles& sparks;
};

}  // namespace solvary
