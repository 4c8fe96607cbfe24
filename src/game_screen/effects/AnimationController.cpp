#include "game_screen/effects/AnimationController.h"

#include "board/views/Block.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/effects/Sparkles.h"

namespace solvary {
namespace {

constexpr float tailsArriveAfter = 0.17f;
constexpr int sparksPerBlock = 5;
constexpr float sparkReach = 240;

}  // namespace

AnimationController::AnimationController(Node& mergeAnimsParent, float blockSize)
    : mergeAnimObjs([this, &mergeAnimsParent, blockSize]() -> MergeAnim& {
          return mergeAnimsParent.add<MergeAnim>(mergeAnimObjs, blockSize);
      }),
      sparks(mergeAnimsParent.add<Particles>()) {}

void AnimationController::runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks, Action onComp) {
    const int lastExp = mergingBlocks.at(0)->ValueExp;
    for (Block* block : mergingBlocks) runMergeAnimationNonAdjacent(anchor, *block, false);
    anchor.RunMergeAnim(std::move(onComp), lastExp);

    const Color color = lerp(UIGlobals::getBlockColor(anchor.ValueExp), Color::white(), 0.4f);
    const int count = sparksPerBlock * (static_cast<int>(mergingBlocks.size()) + 1);
    tween::after(
        sparks, tailsArriveAfter,
        [&sparks = sparks, burst = sparkles(anchor.position(), count, sparkReach, color)] { sparks.emit(burst); });
}

void AnimationController::runMergeAnimation(Block& anchor, Block& mergingBlock, Action onComp) {
    runMergeAnimation(anchor, std::vector{&mergingBlock}, std::move(onComp));
}

void AnimationController::runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast) {
    MergeAnim& tail = mergeAnimObjs.take();
    if (uiGlobals().isSpriteMergeAnim) {
        tail.sprite_runAnim(anchor, mergingBlock);
    } else {
        tail.runAnim(anchor, mergingBlock, fast);
    }
}

}  // namespace solvary
