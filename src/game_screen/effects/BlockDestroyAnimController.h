#pragma once

#include <functional>
#include <vector>

#include "foundation/widgets/FramedBurst.h"

namespace solvary {

class Block;

/// A block flying apart in its own colour, frame by frame, with stars over it. It parks itself at the end.
class BlockDestroyAnimController : public FramedBurst {
public:
    /// The burst's frames and the stars' frames, shown side by side, one of each every frame.
    BlockDestroyAnimController(const std::vector<Sprite>& blockDeatorySprites, const std::vector<Sprite>& starsSprites);

    /// Fades the block out underneath, and hands it to the callback at the end.
    void sprite_runAnim(Block& block, std::function<void(Block&)> onCompletion);
    /// The travelling form, which leaves the anchor standing: `calculatePara` and `moveThis` carry it through
    /// those world positions.
    void sprite_runAnim(Block& anchor, int newExp, std::function<void(Block&)> onCompletion, std::vector<Vec2> posArray,
                        bool isLastBlock);
    void startAnim();
    /// Ends it at once, without the callback.
    void stopMergeAnim();
    void calculatePara();
    void moveThis();

    bool isFree = true;

private:
    void setColor(const Block& block);
    void placeOver(const Block& block);
    void stop();

    std::function<void(Block&)> onCompAction;
    Block* anchorBlock = nullptr;

    std::vector<Vec2> finalPosArray;
    bool isLast = false;
    int newExp = 1;
    std::size_t index = 0;
    float timeToMove = 0;
};

}  // namespace solvary
