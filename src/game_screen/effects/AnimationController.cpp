/*
 * Plays the effects of a merge by lending tails from two pools, one per look, and pairing them by
 * index with the merging blocks. The anchor block runs its own pop, and in the moving look that
 * pop also carries the completion callback. Both pools make their tails in the same parent node.
 */
#include "game_screen/effects/AnimationController.h"

#include "board/views/Block.h"
#include "foundation/widgets/SpriteAnimController.h"

namespace solvary {
namespace {

// Gives the pictures fx/streak_0 to fx/streak_11.
constexpr int tailFrames = 12;

int count(const std::vector<Block*>& blocks) {
    return static_cast<int>(blocks.size());
}

}  // namespace

// The pools' factories capture `this` and use the parent and the frame list whenever they make a
// tail, so the controller must stay at its address while the pools are in use.
AnimationController::AnimationController(Node& mergeAnimsParent, float blockSize)
    : mergeAnimsParent(mergeAnimsParent),
      sprite_mergeSpritesList(SpriteAnimController::numberedFrames("fx/streak", tailFrames)),
      mergeAnimObjs([this, blockSize]() -> MergeAnim& { return this->mergeAnimsParent.add<MergeAnim>(blockSize); }),
      sprite_mergeAnimObjs([this, blockSize]() -> MergeAnim& {
          return this->mergeAnimsParent.add<MergeAnim>(blockSize, sprite_mergeSpritesList);
      }) {}

void AnimationController::runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks, Action onComp,
                                            bool) {
    // The first merging block stands for the whole group. An empty list throws here, before a tail
    // is taken.
    const int lastExp = mergingBlocks.at(0)->ValueExp;
    const auto tails = mergeAnimObjs.take(count(mergingBlocks));
    for (std::size_t i = 0; i < tails.size(); ++i) tails[i]->runAnim(anchor, *mergingBlocks[i], false);
    // The callback goes to the anchor's pop and not to the tails, so it is reported once however
    // many blocks merge.
    anchor.RunMergeAnim(std::move(onComp), lastExp);
}

void AnimationController::runMergeAnimation(Block& anchor, Block& mergingBlock, Action onComp) {
    runMergeAnimation(anchor, std::vector{&mergingBlock}, std::move(onComp));
}

void AnimationController::runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast) {
    mergeAnimObjs.takeOne().runAnim(anchor, mergingBlock, fast);
}

void AnimationController::sprite_runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) {
    const auto tails = sprite_mergeAnimObjs.take(count(mergingBlocks));
    for (std::size_t i = 0; i < tails.size(); ++i) tails[i]->sprite_runAnim(anchor, *mergingBlocks[i]);
    // An empty callback: this look reports no completion to its caller.
    anchor.sprite_RunMergeAnim({}, true);
}

void AnimationController::sprite_runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock) {
    sprite_mergeAnimObjs.takeOne().sprite_runAnim(anchor, mergingBlock);
    // Unlike its moving counterpart, this one also pops the anchor, with false where the adjacent
    // merge passes true.
    anchor.sprite_RunMergeAnim({}, false);
}

}  // namespace solvary
