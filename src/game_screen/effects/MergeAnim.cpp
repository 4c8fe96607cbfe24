#include "game_screen/effects/MergeAnim.h"

#include "board/views/Block.h"
#include "foundation/events/EventBusManager.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary {
namespace {

constexpr float sweepSeconds = 0.16667f;
constexpr int sweepFrames = 13;
constexpr float spriteColorSeconds = 0.208f;
/// The head of the tail sweeps this far, and ends on the anchor.
constexpr float sweepLength = 136.5f;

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

MergeAnim::MergeAnim(Pool<MergeAnim>& pool, float blockSize)
    : pool(pool), tailImage(addAt<Image>({}, {blockSize, 2 * blockSize}, "fx/tail")) {
    tailImage.setPivot({0.5f, 0.75f});
    EventBusManager::subscribe(EvtType::StopMergeAnim, *this, [this] { stopMergeAnim(); });
}

void MergeAnim::aim(Block& activeBlock, Block& mergingBlock, float colorSeconds) {
    setPosition(activeBlock.position());
    setRotation(getRotation(activeBlock.cell(), mergingBlock.cell()));
    tailImage.setY(-sweepLength);
    tailImage.setColor(UIGlobals::getBlockColor(mergingBlock.ValueExp));
    tween::color(tailImage, UIGlobals::getBlockColor(activeBlock.ValueExp), colorSeconds);
}

void MergeAnim::runAnim(Block& activeBlock, Block& mergingBlock, bool speedup) {
    const float seconds = speedup ? sweepSeconds / 2 : sweepSeconds;
    // The colour is cut off half-way: the anchor's pop takes it from there.
    aim(activeBlock, mergingBlock, 2 * seconds);
    activeBlock.valueText().setColorAlpha(0);
    mergingBlock.valueText().setColorAlpha(0);
    tween::moveY(tailImage, 0, seconds).then([this] { park(); });
}

void MergeAnim::sprite_runAnim(Block& activeBlock, Block& mergingBlock) {
    aim(activeBlock, mergingBlock, spriteColorSeconds);
    updateSprite = true;
    tween::moveY(tailImage, 0, sweepFrames).inFrames().then([this] { park(); });
}

void MergeAnim::runSpriteAnim(float delay) {
    startRoutine(*this, stepThroughFrames(delay));
}

Routine MergeAnim::stepThroughFrames(float delay) {
    for (int index = 0; index < sweepFrames; ++index) {
        co_await waitSeconds(delay);
        tailImage.setY(lerp(-sweepLength, 0.f, index / (sweepFrames - 1.f)));
    }
    log::debug("Anim completed");
    park();
}

void MergeAnim::stopMergeAnim() {
    if (updateSprite) park();
}

void MergeAnim::park() {
    updateSprite = false;
    tween::cancel(tailImage);
    pool.give(*this);
}

}  // namespace solvary
