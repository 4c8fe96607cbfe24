#include "game_screen/effects/MergeAnim.h"

#include "board/views/Block.h"
#include "foundation/events/EventBusManager.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/effects/EffectPool.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary {
namespace {

constexpr float sweepSeconds = 0.16667f;
constexpr float spriteColorSeconds = 0.208f;
/// The picture sweeps between these heights across the anchor.
constexpr float sweepFromY = -61.5f, sweepToY = 75;
/// The head of the picture lies this far below its pivot, so that it ends the sweep on the anchor.
constexpr float headBelowPivot = sweepToY;
constexpr std::int64_t ticksPerMillisecond = 10'000;

}  // namespace

float getRotation(Cell anchor, Cell merging) {
    const int rows = merging.row - anchor.row;
    const int cols = merging.col - anchor.col;
    if (rows == 0 && cols != 0) return cols < 0 ? -90 : 90;
    if (cols != 1 && cols != -1) return 0;
    if (rows == -1) return cols > 0 ? 30 : -30;
    if (rows == 1) return cols > 0 ? 150 : 210;
    return 0;
}

float getRotation1(Cell anchor, Cell merging) {
    if (merging.col != anchor.col) return merging.col < anchor.col ? -90 : 90;
    return anchor.row < merging.row ? 180 : 0;
}

MergeAnim::MergeAnim(float blockSize)
    : canvas(add()), tailImage(canvas.addAt<Image>({}, {blockSize, 2 * blockSize}, "fx/tail")), blockSize(blockSize) {
    // The head of the art is a quarter of its height below the top.
    const float height = tailImage.size().y;
    tailImage.setPivot({0.5f, 1 - (height / 4 - headBelowPivot) / height});
    // A parked tail costs nothing to draw.
    canvas.setActive(false);
    subscribe();
}

MergeAnim::MergeAnim(float blockSize, const std::vector<Sprite>& frames)
    // Its frames run from the merging block, at the bottom, to the anchor a block's step above it.
    : canvas(add()),
      tailImage(canvas.addAt<Image>({}, {blockSize, 2 * blockSize}, frames.at(0))),
      frames(frames),
      blockSize(blockSize) {
    tailImage.setPivot({0.5f, 0.25f});
    subscribe();
}

void MergeAnim::subscribe() {
    EventBusManager::subscribe(EvtType::StopMergeAnim, *this, [this] { stopMergeAnim(); });
}

void MergeAnim::aim(Block& activeBlock, Block& mergingBlock, float colorSeconds) {
    setRotation(getRotation(activeBlock.cell(), mergingBlock.cell()));
    tween::cancel(tailImage);
    tailImage.setColor(UIGlobals::getBlockColor(mergingBlock.ValueExp));
    tween::color(tailImage, UIGlobals::getBlockColor(activeBlock.ValueExp), colorSeconds);
}

void MergeAnim::runAnim(Block& activeBlock, Block& mergingBlock, bool speedup) {
    div = speedup ? 2 : 1;
    const float seconds = sweepSeconds / static_cast<float>(div);
    setSize({blockSize, blockSize});
    setPosition(activeBlock.position());
    // The colour is cut off half-way: the anchor's pop takes it from there.
    aim(activeBlock, mergingBlock, 2 * seconds);
    tailImage.setY(sweepFromY);
    activeBlock.valueText().setColorAlpha(0);
    mergingBlock.valueText().setColorAlpha(0);
    isFree = false;
    canvas.setActive(true);
    tween::moveY(tailImage, sweepToY, seconds).then([this] {
        park();
        canvas.setActive(false);
    });
}

void MergeAnim::sprite_runAnim(Block& activeBlock, Block& mergingBlock) {
    isFree = false;
    setPosition(mergingBlock.position());
    aim(activeBlock, mergingBlock, spriteColorSeconds);
    tailImage.setSprite(frames.front());
    index = 0;
    updateSprite = true;
}

void MergeAnim::update(float) {
    if (!updateSprite) return;
    tailImage.showFrame(frames, index++);
    if (index == frames.size()) stopMergeAnim();
}

void MergeAnim::runSpriteAnim(float delay) {
    startRoutine(*this, stepThroughFrames(delay));
}

Routine MergeAnim::stepThroughFrames(float delay) {
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        co_await waitSeconds(delay);
        tailImage.showFrame(frames, frame);
    }
    log::error("End: {}", now().ticks() / ticksPerMillisecond % 1000);
    log::debug("Anim completed");
    park();
}

void MergeAnim::stopMergeAnim() {
    if (!std::exchange(updateSprite, false)) return;
    park();
}

void MergeAnim::park() {
    tween::cancel(tailImage);
    EffectPool<MergeAnim>::park(*this);
}

}  // namespace solvary
