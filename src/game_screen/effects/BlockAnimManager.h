#pragma once

#include <functional>
#include <vector>

#include "game_screen/effects/BlockDestroyAnimController.h"
#include "game_screen/effects/EffectPool.h"
#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// The bursts of the blocks that the missile hits, from a pool of their own.
class BlockAnimManager : public Singleton<BlockAnimManager> {
public:
    explicit BlockAnimManager(Node& BlockDestroyAnimControllersParent);

    void sprite_runBlockDestroyAnim(Block& mergingBlock, std::function<void(Block&)> onComp);
    /// A burst on the anchor of a merge, and its pop.
    void sprite_runBlockDestroyAnim(Block& anchor, const Block& mergingBlock, Action onComp);
    /// A burst on the anchor, ready to travel through those world positions.
    BlockDestroyAnimController& sprite_runBlockDestroyAnim(Block& mergingBlock, Block& anchor, int newExp,
                                                           std::function<void(Block&)> onComp, std::vector<Vec2> pos,
                                                           bool islast);

    void sprite_generateNewAnimObjsIfNeeded(int count) {
        sprite_BlockDestroyAnimControllerObjs.generateNewAnimObjsIfNeeded(count);
    }
    std::vector<BlockDestroyAnimController*> sprite_getFreeBlockDestroyAnimControllerObjs() const {
        return sprite_BlockDestroyAnimControllerObjs.getFreeAnimObjs();
    }
    void sprite_instantiateBlockDestroyAnimControllerObjects(int count) {
        sprite_BlockDestroyAnimControllerObjs.instantiateAnimObjects(count);
    }
    std::size_t poolSize() const { return sprite_BlockDestroyAnimControllerObjs.size(); }

    const std::vector<Sprite> blockDeatorySprites;
    const std::vector<Sprite> starsSprites;

private:
    EffectPool<BlockDestroyAnimController> sprite_BlockDestroyAnimControllerObjs;
};

}  // namespace solvary
