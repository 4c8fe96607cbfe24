#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"

namespace solvary {

class Image;

/// A burst picture with a star picture over it, both filling the node and stepping a frame at a time. Once the stars
/// run out, their last frame stays up to the end of the burst.
class FramedBurst : public Node {
protected:
    FramedBurst(std::vector<Sprite> blockDeatorySprites, std::vector<Sprite> starsSprites);

    /// Both from their first frames, a step at once and then every `frameSeconds`. `onLastFrame` comes with the last
    /// burst frame, once the run has ended.
    void playFrames(float frameSeconds, Action onLastFrame);
    /// Ends a run at once, without its callback.
    void stopFrames();
    bool isRunning() const { return run; }

    const std::vector<Sprite> blockDeatorySprites;
    const std::vector<Sprite> starsSprites;
    Image& blockImage;
    Image& starImage;

private:
    Routine updateAnim(float frameSeconds);

    std::size_t blockSpritesIndex = 0;
    std::size_t starSpritesIndex = 0;
    Action onLast;
    bool run = false;
    RoutineId co = 0;
};

}  // namespace solvary
