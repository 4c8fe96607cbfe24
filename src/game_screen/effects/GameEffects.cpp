/*
 * Passes the board's requests on to the objects that draw them: merges to one manager, bursts to
 * another, dock glows and the hand to single nodes. The constructor spreads these over the board's
 * layers, merges below the blocks and bursts above them. Its methods keep no state of their own
 * between calls.
 */
#include "game_screen/effects/GameEffects.h"

#include "board/GameCore.h"
#include "game_screen/effects/GlowObjAnim.h"
#include "game_screen/hints/HandMoveController.h"

namespace solvary {

GameEffects::GameEffects(GameCore& core)
    : merges(core.board.effectsBelowBlocks(), core.board.blockSize),
      bursts(core.board.effectsAboveBlocks()),
      handAnimController(add<HandMoveController>()) {
    for (auto& glow : dockGlows) glow = &core.blockGeneratorRect.add<GlowObjAnim>(core.board.blockSize);
    // The glows have just been added to the dock, so the pieces are raised after them to be drawn
    // over them.
    core.newPieces.bringToFront();
}

void GameEffects::runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) {
    merges.runMergeAnimation(anchor, mergingBlocks);
}

void GameEffects::runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast) {
    merges.runMergeAnimationNonAdjacent(anchor, mergingBlock, fast);
}

void GameEffects::sprite_runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) {
    merges.sprite_runMergeAnimation(anchor, mergingBlocks);
}

void GameEffects::sprite_runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock) {
    merges.sprite_runMergeAnimationNonAdjacent(anchor, mergingBlock);
}

void GameEffects::sprite_runBlockDestroyAnim(Block& mergingBlock, std::function<void(Block&)> onComp) {
    bursts.sprite_runBlockDestroyAnim(mergingBlock, std::move(onComp));
}

void GameEffects::glowBehind(int index, Block& dockBlock) {
    // Indices 0 and 1 exist; any other, a negative one included, makes `at` throw.
    GlowObjAnim& glow = *dockGlows.at(static_cast<std::size_t>(index));
    glow.setPosition(dockBlock.position());
    glow.ScaleUpAnim(0);
}

void GameEffects::hideHand() {
    handAnimController.hideHand();
}

}  // namespace solvary
