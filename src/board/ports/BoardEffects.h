#pragma once

#include <functional>
#include <vector>

#include "platform/Singleton.h"

namespace solvary {

class Block;

/// The effects that the game screen plays on the board. They are for the look only: the board does not wait for
/// them, and reuses merging blocks as soon as a call returns.
class BoardEffects : public Singleton<BoardEffects> {
public:
    virtual ~BoardEffects() = default;

    /// A tail from every merging block into the anchor, and the anchor's `Block::RunMergeAnim`.
    virtual void runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) = 0;
    /// One tail, from a block far from the anchor into a member of the group beside it.
    virtual void runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast) = 0;
    /// The same in the look drawn in frames, which `UIGlobals::isSpriteMergeAnim` chooses.
    virtual void sprite_runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) = 0;
    virtual void sprite_runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock) = 0;

    /// Bursts the block. The board takes it back when `onComp` comes.
    virtual void sprite_runBlockDestroyAnim(Block& mergingBlock, std::function<void(Block&)> onComp) = 0;

    /// The glow behind the first (0) or second (1) block of a new dock piece.
    virtual void glowBehind(int index, Block& dockBlock) = 0;

    virtual void hideHand() = 0;
};

}  // namespace solvary
