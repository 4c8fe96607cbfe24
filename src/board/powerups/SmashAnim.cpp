#include "board/powerups/SmashAnim.h"

#include "board/views/Block.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "platform/engine/Image.h"

namespace solvary {
namespace {

constexpr int frameCount = 20;
constexpr float frameSeconds = 0.0250005f;
/// Against the block's side.
constexpr float sideShare = 2;

}  // namespace

SmashAnim::SmashAnim()
    : blockDeatorySprites(SpriteAnimController::numberedFrames("fx/burst", frameCount)),
      starsSprites(SpriteAnimController::numberedFrames("fx/burst_stars", frameCount)),
      blockImage(add<Image>(blockDeatorySprites.front())),
      starImage(add<Image>(starsSprites.front())) {
    blockImage.fillParent();
    starImage.fillParent();
    setActive(false);
}

void SmashAnim::runAnim(const Block& block, Color colour, Action onCompletion) {
    onCompAction = std::move(onCompletion);
    setSize(block.size() * sideShare);
    setWorldPosition(block.worldPosition());
    blockImage.setColor(colour);
    bringToFront();
    setActive(true);

    blockSpritesIndex = starSpritesIndex = 0;
    blockImage.setSprite(blockDeatorySprites.front());
    starImage.setSprite(starsSprites.front());
    Routines::instance().stop(co);
    run = true;
    co = startRoutine(*this, updateAnim());
}

Routine SmashAnim::updateAnim() {
    while (run) {
        blockImage.setSprite(blockDeatorySprites[blockSpritesIndex++]);
        starImage.setSprite(starsSprites[starSpritesIndex++]);
        if (blockSpritesIndex == blockDeatorySprites.size()) {
            blockSpritesIndex = starSpritesIndex = 0;
            run = false;
            co = 0;
            if (onCompAction) onCompAction();
            co_return;
        }
        co_await waitSeconds(frameSeconds);
    }
}

}  // namespace solvary
