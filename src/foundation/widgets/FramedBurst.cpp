/*
 * Plays two lists of pictures in step from one routine, whose length is set by the burst list. The
 * indices, the run flag and the routine id describe the current run; starting and stopping both
 * reset them, so a new start replaces a run in progress.
 */
#include "foundation/widgets/FramedBurst.h"

#include "platform/engine/Image.h"

namespace solvary {

// The members are read through `this->` because the parameters of the same name have been moved
// from by then. An empty list makes at(0) throw.
FramedBurst::FramedBurst(std::vector<Sprite> blockDeatorySprites, std::vector<Sprite> starsSprites)
    : blockDeatorySprites(std::move(blockDeatorySprites)),
      starsSprites(std::move(starsSprites)),
      blockImage(add<Image>(this->blockDeatorySprites.at(0))),
      starImage(add<Image>(this->starsSprites.at(0))) {
    blockImage.fillParent();
    starImage.fillParent();
}

void FramedBurst::playFrames(float frameSeconds, Action onLastFrame) {
    onLast = std::move(onLastFrame);
    blockSpritesIndex = starSpritesIndex = 0;
    blockImage.setSprite(blockDeatorySprites.front());
    starImage.setSprite(starsSprites.front());
    Routines::instance().stop(co);
    run = true;
    co = startRoutine(*this, updateAnim(frameSeconds));
}

void FramedBurst::stopFrames() {
    Routines::instance().stop(co);
    blockSpritesIndex = starSpritesIndex = 0;
    run = false;
    co = 0;
}

Routine FramedBurst::updateAnim(float frameSeconds) {
    while (run) {
        blockImage.showFrame(blockDeatorySprites, blockSpritesIndex++);
        if (starSpritesIndex < starsSprites.size()) starImage.showFrame(starsSprites, starSpritesIndex++);
        // Tested right after the frame is shown: with five burst frames the callback comes after
        // four waits, together with the fifth picture.
        if (blockSpritesIndex == blockDeatorySprites.size()) {
            blockSpritesIndex = starSpritesIndex = 0;
            run = false;
            co = 0;
            if (onLast) onLast();
            co_return;
        }
        co_await waitSeconds(frameSeconds);
    }
}

}  // namespace solvary
