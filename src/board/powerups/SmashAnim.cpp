#include "board/powerups/SmashAnim.h"

#include "board/views/Block.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "platform/engine/Image.h"

namespace solvary {
namespace {

/// The stars have a frame for every frame of the burst.
constexpr int frameCount = 20;
constexpr float frameSeconds = 0.0250005f;
/// Against the block's side.
constexpr float sideShare = 2;

}  // namespace

SmashAnim::SmashAnim()
    : FramedBurst(SpriteAnimController::numberedFrames("fx/burst", frameCount),
                  SpriteAnimController::numberedFrames("fx/burst_stars", frameCount)) {
    setActive(false);
}

void SmashAnim::runAnim(const Block& block, Color colour, Action onCompletion) {
    setSize(block.size() * sideShare);
    setWorldPosition(block.worldPosition());
    blockImage.setColor(colour);
    bringToFront();
    setActive(true);
    playFrames(frameSeconds, std::move(onCompletion));
}

}  // namespace solvary
