#pragma once

#include "game_screen/effects/BlockDestroyAnimController.h"

namespace solvary {

/// The bursts of the blocks that the missile hits.
class BlockAnimManager {
public:
    explicit BlockAnimManager(Node& burstsParent)
        : bursts([this, &burstsParent]() -> auto& { return burstsParent.add<BlockDestroyAnimController>(bursts); }) {}

    void sprite_runBlockDestroyAnim(Block& mergingBlock, std::function<void(Block&)> onComp) {
        bursts.take().sprite_runAnim(mergingBlock, std::move(onComp));
    }

private:
    Pool<BlockDestroyAnimController> bursts;
};

}  // namespace solvary
