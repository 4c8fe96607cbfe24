#pragma once

#include <functional>

#include "platform/engine/Graphic.h"
#include "platform/engine/Pool.h"

namespace solvary {

class Block;

/// A block flying apart in its own colour: a flash, a ring, shards and stars. It goes back to its pool by itself.
class BlockDestroyAnimController : public Graphic {
public:
    explicit BlockDestroyAnimController(Pool<BlockDestroyAnimController>& pool) : pool(pool) {}

    /// Fades the block out underneath, and hands it to the callback at the end.
    void sprite_runAnim(Block& block, std::function<void(Block&)> onCompletion);
    /// The travelling form: the anchor stays, and `moveThis` carries the burst through those world positions.
    void sprite_runAnim(Block& anchor, std::function<void(Block&)> onCompletion, std::vector<Vec2> posArray);
    void moveThis();
    /// Ends it at once, without the callback.
    void stopMergeAnim() { pool.give(*this); }

    void draw(Painter& painter) const override;

private:
    void startAnim(Block& block, std::function<void(Block&)> onCompAction);
    void calculatePara();

    Pool<BlockDestroyAnimController>& pool;
    std::vector<Vec2> finalPosArray;
    std::size_t index = 0;
    float timeToMove = 0;
    /// From 0 to 1.
    float progress = 0;
};

}  // namespace solvary
