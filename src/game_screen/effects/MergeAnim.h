#pragma once

#include "board/rules/BoardShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pool.h"

namespace solvary {

class Block;
class Image;

/// The turn that makes a tail, which points up, sweep from the merging block's side to the anchor.
float getRotation(Cell anchor, Cell merging);

/// The streak that a block leaves as it slides into another. It goes back to its pool by itself.
class MergeAnim : public Node {
public:
    MergeAnim(Pool<MergeAnim>& pool, float blockSize);

    void runAnim(Block& activeBlock, Block& mergingBlock, bool speedup);
    /// The other look: it moves one step with every frame, however long that takes.
    void sprite_runAnim(Block& activeBlock, Block& mergingBlock);
    /// Ends a frame-driven tail. The others finish by themselves.
    void stopMergeAnim();

private:
    void aim(Block& activeBlock, Block& mergingBlock, float colorSeconds);
    void park();

    Pool<MergeAnim>& pool;
    Image& tailImage;
    bool updateSprite = false;
};

}  // namespace solvary
