/*
 * Plays one burst over a block, from placing and colouring it to parking it for the pool. Both
 * `sprite_runAnim` forms fill in the state, mark the controller busy and end in `startAnim`, whose
 * last frame parks it and then calls back. Travel is a separate chain of tweens that the caller
 * starts on top of the frames. The block is kept as a plain pointer, so it must outlive the burst.
 */
#include "game_screen/effects/BlockDestroyAnimController.h"

#include "board/views/Block.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/effects/EffectPool.h"
#include "platform/engine/Image.h"

namespace solvary {
namespace {

constexpr float frameTime = 0.016667f;
// 12 frames of 0.016667 s give the whole journey about 0.2 s, however many positions it has.
constexpr int travelFrames = 12;

}  // namespace

BlockDestroyAnimController::BlockDestroyAnimController(const std::vector<Sprite>& blockDeatorySprites,
                                                       const std::vector<Sprite>& starsSprites)
    : FramedBurst(blockDeatorySprites, starsSprites) {}

void BlockDestroyAnimController::placeOver(const Block& block) {
    setSize(block.size() * 2);
    // World coordinates, so the burst and the block need not share a parent.
    setWorldPosition(block.worldPosition());
    setScale(1);
}

void BlockDestroyAnimController::setColor(const Block& block) {
    blockImage.setColor(UIGlobals::getBlockColor(block.ValueExp));
}

void BlockDestroyAnimController::sprite_runAnim(Block& block, std::function<void(Block&)> onCompletion) {
    anchorBlock = &block;
    onCompAction = std::move(onCompletion);
    placeOver(block);
    setColor(block);
    isFree = false;
    bringToFront();
    // The block is gone half-way through.
    block.eliminateBlock(static_cast<float>(blockDeatorySprites.size()) * 0.5f * frameTime);
    startAnim();
}

void BlockDestroyAnimController::sprite_runAnim(Block& anchor, int exp, std::function<void(Block&)> onCompletion,
                                                std::vector<Vec2> posArray, bool isLastBlock) {
    placeOver(anchor);
    isLast = isLastBlock;
    anchorBlock = &anchor;
    finalPosArray = std::move(posArray);
    newExp = exp;
    onCompAction = std::move(onCompletion);
    setColor(anchor);
    isFree = false;
    bringToFront();
    startAnim();
}

void BlockDestroyAnimController::startAnim() {
    playFrames(frameTime, [this] {
        // Parked first, so the controller already counts as free when the callback runs.
        stop();
        if (onCompAction) onCompAction(*anchorBlock);
    });
}

void BlockDestroyAnimController::stop() {
    // A travel tween left running would carry the parked burst away from its parking position.
    tween::cancel(*this);
    EffectPool<BlockDestroyAnimController>::park(*this);
}

void BlockDestroyAnimController::stopMergeAnim() {
    // A burst that is not running is left alone, so a late or repeated call does nothing.
    if (!isRunning()) return;
    stopFrames();
    stop();
}

void BlockDestroyAnimController::calculatePara() {
    // A reused controller still has the index of its last journey, so this must run before
    // `moveThis`. Four positions get about 0.05 s each.
    index = 0;
    timeToMove = travelFrames * frameTime / static_cast<float>(finalPosArray.size());
}

void BlockDestroyAnimController::moveThis() {
    // Each finished leg starts the next; with no positions left, or none at all, the chain just
    // ends.
    if (index < finalPosArray.size())
        tween::moveWorld(*this, finalPosArray[index++], timeToMove).then([this] { moveThis(); });
}

}  // namespace solvary
