/*
 * Starts block bursts from a growing pool, in three forms: on a block that vanishes, on a merge's
 * anchor, and on an anchor before travelling. Each call takes one free controller and runs it at
 * once. The run is what clears `isFree`, so a second take before it would hand out the same
 * controller.
 */
#include "game_screen/effects/BlockAnimManager.h"

#include "board/views/Block.h"
#include "foundation/widgets/SpriteAnimController.h"

namespace solvary {
namespace {

constexpr int burstFrames = 20;
constexpr int starFrames = 20;

}  // namespace

BlockAnimManager::BlockAnimManager(Node& BlockDestroyAnimControllersParent)
    : blockDeatorySprites(SpriteAnimController::numberedFrames("fx/burst", burstFrames)),
      starsSprites(SpriteAnimController::numberedFrames("fx/burst_stars", starFrames)),
      sprite_BlockDestroyAnimControllerObjs([ this, &BlockDestroyAnimControllersParent ]() -> auto& {
          // Runs whenever the pool grows, not just here, so the captured parent and this manager
          // must stay alive and in place as long as the pool can grow.
          return BlockDestroyAnimControllersParent.add<BlockDestroyAnimController>(blockDeatorySprites, starsSprites);
      }) {}

void BlockAnimManager::sprite_runBlockDestroyAnim(Block& mergingBlock, std::function<void(Block&)> onComp) {
    sprite_BlockDestroyAnimControllerObjs.takeOne().sprite_runAnim(mergingBlock, std::move(onComp));
}

void BlockAnimManager::sprite_runBlockDestroyAnim(Block& anchor, const Block& mergingBlock, Action onComp) {
    const int lastExp = mergingBlock.ValueExp;
    // The burst gets no callback; `onComp` goes to the anchor's pop instead, so it is not called
    // twice.
    sprite_BlockDestroyAnimControllerObjs.takeOne().sprite_runAnim(anchor, 0, {}, {}, false);
    anchor.RunMergeAnim(std::move(onComp), lastExp);
}

BlockDestroyAnimController& BlockAnimManager::sprite_runBlockDestroyAnim(Block&, Block& anchor, int newExp,
                                                                         std::function<void(Block&)> onComp,
                                                                         std::vector<Vec2> pos, bool islast) {
    auto& burst = sprite_BlockDestroyAnimControllerObjs.takeOne();
    burst.sprite_runAnim(anchor, newExp, std::move(onComp), std::move(pos), islast);
    // Returned so that the caller can start the journey with `calculatePara` and then `moveThis`.
    return burst;
}

}  // namespace solvary
