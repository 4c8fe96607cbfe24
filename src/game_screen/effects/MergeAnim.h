#pragma once

#include "board/rules/BoardShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Routine.h"

namespace solvary {

class Block;
class Image;

/// The turn that makes a tail, which points up, sweep from the merging block's side to the anchor.
float getRotation(Cell anchor, Cell merging);
/// The same for a square grid: quarter turns only.
float getRotation1(Cell anchor, Cell merging);

/// The streak that a block leaves as it slides into another. It goes back to its pool by itself.
class MergeAnim : public Node {
public:
    MergeAnim(Pool<MergeAnim>& pool, float blockSize);

    void runAnim(Block& activeBlock, Block& mergingBlock, bool speedup);
    /// The other look: it moves one step with every frame, however long that takes.
    void sprite_runAnim(Block& activeBlock, Block& mergingBlock);
    /// Plays the frames where the tail stands, with that many seconds before each.
    void runSpriteAnim(float delay);
    /// Ends a frame-driven tail. The others finish by themselves.
    void stopMergeAnim();

private:
    void aim(Block& activeBlock, Block& mergingBlock, float colorSeconds);
    Routine stepThroughFrames(float delay);
    void park();

    Pool<MergeAnim>& pool;
    Image& tailImage;
    bool updateSprite = false;
};

}  // namespace solvary
