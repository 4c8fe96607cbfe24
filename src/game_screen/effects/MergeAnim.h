#pragma once

#include <vector>

#include "board/rules/BoardShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"

namespace solvary {

class Block;
class Image;

/// The turn that makes a tail, which points up, sweep from the merging block's side to the anchor.
float getRotation(Cell anchor, Cell merging);
/// The same for a square grid: quarter turns only.
float getRotation1(Cell anchor, Cell merging);

/// The streak that a block leaves as it slides into another. It parks itself when it is over.
class MergeAnim : public Node {
public:
    /// A tail that moves: its picture is shown only while it runs.
    explicit MergeAnim(float blockSize);
    /// A tail drawn in frames, one with every frame the game draws.
    MergeAnim(float blockSize, const std::vector<Sprite>& frames);

    void runAnim(Block& activeBlock, Block& mergingBlock, bool speedup);
    void sprite_runAnim(Block& activeBlock, Block& mergingBlock);
    /// Plays the frames where the tail stands, with that many seconds before each.
    void runSpriteAnim(float delay);
    /// Ends a frame-driven tail. The others finish by themselves.
    void stopMergeAnim();

    void update(float seconds) override;

    bool isFree = true;

private:
    void subscribe();
    void aim(Block& activeBlock, Block& mergingBlock, float colorSeconds);
    Routine stepThroughFrames(float delay);
    void park();

    /// Holds the picture; switched off while a moving tail is parked.
    Node& canvas;
    Image& tailImage;
    std::vector<Sprite> frames;
    const float blockSize;
    /// 2 while a fast tail runs.
    int div = 1;
    bool updateSprite = false;
    std::size_t index = 0;
};

}  // namespace solvary
