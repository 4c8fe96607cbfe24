#pragma once

#include "board/views/Block.h"
#include "game_screen/effects/BlockDestroyAnimController.h"

namespace solvary {

/// The bursts of the blocks that the missile hits.
class BlockAnimManager {
public:
    explicit BlockAnimManager(Node& burstsParent)
        : sprite_BlockDestroyAnimControllerObjs([ this, &burstsParent ]() -> auto& {
              return burstsParent.add<BlockDestroyAnimController>(sprite_BlockDestroyAnimControllerObjs);
          }) {}

    void sprite_runBlockDestroyAnim(Block& mergingBlock, std::function<void(Block&)> onComp) {
        sprite_BlockDestroyAnimControllerObjs.take().sprite_runAnim(mergingBlock, std::move(onComp));
    }

    /// A burst on the anchor of a merge, and its pop.
    void sprite_runBlockDestroyAnim(Block& anchor, const Block& mergingBlock, Action onComp) {
        sprite_BlockDestroyAnimControllerObjs.take().sprite_runAnim(anchor, {}, {});
        anchor.RunMergeAnim(std::move(onComp), mergingBlock.ValueExp);
    }

    /// A burst on the anchor, ready to travel through those world positions.
    BlockDestroyAnimController& sprite_runBlockDestroyAnim(Block& anchor, std::function<void(Block&)> onComp,
                                                           std::vector<Vec2> pos) {
        auto& burst = sprite_BlockDestroyAnimControllerObjs.take();
        burst.sprite_runAnim(anchor, std::move(onComp), std::move(pos));
        return burst;
    }

private:
    Pool<BlockDestroyAnimController> sprite_BlockDestroyAnimControllerObjs;
};

}  // namespace solvary
