#include "game_screen/effects/AnimationController.h"

#include "board/views/Block.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "game_screen/effects/Sparkles.h"

namespace solvary {
namespace {

constexpr int tailFrames = 12;
constexpr float tailsArriveAfter = 0.17f;
constexpr int sparksPerBlock = 5;
constexpr float sparkReach = 240;

int count(const std::vector<Block*>& blocks) {
    return static_cast<int>(blocks.size());
}

}  // namespace

AnimationController::AnimationController(Node& mergeAnimsParent, float blockSize)
    : sprite_mergeSpritesList(SpriteAnimController::numberedFrames("fx/streak", tailFrames)),
      mergeAnimObjs(
          [&mergeAnimsParent, blockSize]() -> MergeAnim& { return mergeAnimsParent.add<MergeAnim>(blockSize); }),
      sprite_mergeAnimObjs([this, &mergeAnimsParent, blockSize]() -> MergeAnim& {
          return mergeAnimsParent.add<MergeAnim>(blockSize, sprite_mergeSpritesList);
      }),
      sparks(mergeAnimsParent.add<Particles>()) {}

void AnimationController::runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks, Action onComp,
                                            bool) {
    const int lastExp = mergingBlocks.at(0)->ValueExp;
    const auto tails = mergeAnimObjs.take(count(mergingBlocks));
    for (std::size_t i = 0; i < tails.size(); ++i) tails[i]->runAnim(anchor, *mergingBlocks[i], false);
    anchor.RunMergeAnim(std::move(onComp), lastExp);

    const Color color = lerp(UIGlobals::getBlockColor(anchor.ValueExp), Color::white(), 0.4f);
    const int sparkCount = sparksPerBlock * (count(mergingBlocks) + 1);
    tween::after(
        sparks, tailsArriveAfter,
        [&sparks = sparks, burst = sparkles(anchor.position(), sparkCount, sparkReach, color)] { sparks.emit(burst); });
}

void AnimationController::runMergeAnimation(Block& anchor, Block& mergingBlock, Action onComp) {
    runMergeAnimation(anchor, std::vector{&mergingBlock}, std::move(onComp));
}

void AnimationController::runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast) {
    mergeAnimObjs.takeOne().runAnim(anchor, mergingBlock, fast);
}

void AnimationController::sprite_runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks) {
    const int lastExp = mergingBlocks.at(0)->ValueExp;
    const auto tails = sprite_mergeAnimObjs.take(count(mergingBlocks));
    for (std::size_t i = 0; i < tails.size(); ++i) tails[i]->sprite_runAnim(anchor, *mergingBlocks[i]);
    // The block's own pop serves both looks.
    anchor.RunMergeAnim({}, lastExp);
}

void AnimationController::sprite_runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock) {
    sprite_mergeAnimObjs.takeOne().sprite_runAnim(anchor, mergingBlock);
}

}  // namespace solvary
