#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"

namespace solvary {

class Block;
class Image;

/// The burst of a smashed block: the block's colour flying apart, frame by frame, with stars over it.
class SmashAnim : public Node {
public:
    SmashAnim();

    /// Plays over the block, above everything beside it. The completion comes with the last frame.
    void runAnim(const Block& block, Color colour, Action onCompletion);

private:
    Routine updateAnim();

    /// The stars have a frame for every frame of the burst.
    const std::vector<Sprite> blockDeatorySprites;
    const std::vector<Sprite> starsSprites;
    Image& blockImage;
    Image& starImage;
    std::size_t blockSpritesIndex = 0;
    std::size_t starSpritesIndex = 0;
    Action onCompAction;
    bool run = false;
    RoutineId co = 0;
};

}  // namespace solvary
