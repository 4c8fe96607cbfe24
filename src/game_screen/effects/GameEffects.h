/*
 * Declares the board's effects port as a node that owns the merge and burst managers and points to
 * the dock glows and the hand. The board can ask for effects through `BoardEffects` without
 * knowing these classes.
 */
#pragma once

#include <array>

#include "board/ports/BoardEffects.h"
#include "game_screen/effects/AnimationController.h"
#include "game_screen/effects/BlockAnimManager.h"

namespace solvary {

class GameCore;
class GlowObjAnim;
class HandMoveController;

/// The effects that the board asks for, put into its layers.
class GameEffects : public Node, public BoardEffects {
public:
    // The core's board and dock must exist already, since the effects are added to their nodes.
    explicit GameEffects(GameCore& core);

    void runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) override;
    void runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast) override;
    void sprite_runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) override;
    void sprite_runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock) override;
    void sprite_runBlockDestroyAnim(Block& mergingBlock, std::function<void(Block&)> onComp) override;
    void glowBehind(int index, Block& dockBlock) override;
    void hideHand() override;

private:
    AnimationController merges;
    BlockAnimManager bursts;
    // Nodes under the core's dock, not owned here; the constructor fills both slots.
    std::array<GlowObjAnim*, 2> dockGlows{};
    HandMoveController& handAnimController;
};

}  // namespace solvary
