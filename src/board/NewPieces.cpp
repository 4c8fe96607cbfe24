/*
 * Deals the dock's piece, carries it with the finger and drops it on the board. Dragging moves the
 * node, while `slot` decides where the blocks sit inside it, so a turn and a drag do not disturb
 * each other. A drop passes the blocks to the board and to the merge queue, and a timer then
 * starts the evaluation and deals the next piece. `shouldRotate` is set when the finger goes down
 * and cleared by the first drag, which tells a tap from a drop. The pointer handlers do nothing
 * while the gate is closed.
 */
#include "board/NewPieces.h"

#include <algorithm>

#include "board/GameCore.h"
#include "board/Placement.h"
#include "board/ports/BoardEffects.h"
#include "board/ports/Tutorial.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

/// The piece is held above the finger, which would hide it otherwise.
constexpr Vec2 holdOffset = Vec2{-0.3f, 2.25f} * worldUnit;
/// In tile pitches.
constexpr Vec2 touchArea{2.6f, 2.1f};
/// How far the finger must go from the dock before the piece lifts off, and then before it follows again.
constexpr float liftOffDistance = 0.5f * worldUnit;
constexpr float followDistance = 0.01f * worldUnit;

constexpr float appearDelay = 0.15f;
constexpr float appearSeconds = 0.2f;
constexpr float liftOffSeconds = 0.3f;
constexpr float returnSeconds = 0.01667f;
constexpr float turnSeconds = 0.15f;
constexpr float dropSeconds = 0.2f;
constexpr float discardSeconds = 0.3f;

constexpr int oneSingleIn = 10;
constexpr int mostDiscardPasses = 5;

}  // namespace

NewPieces::NewPieces(GameCore& core) : core(core), randomSingleNum(chance().fork()) {
    setSize(touchArea * core.board.distanceBwBlocks);
    setTouch(Touch::Drag);
    updateBlockGenerationPos(core.board.distanceBwBlocks, core.board.blockSize);
}

void NewPieces::updateBlockGenerationPos(float xDist, float blockSize) {
    // The slots depend on the screen scale as well as on the board's measures, so they are laid
    // out anew and the blocks of the present piece are put straight onto them.
    const float boardScale = core.getGameBoardScale();
    for (int each = 0; each < slotCount; ++each) {
        originPoints[each] = slotPosition(each, xDist, blockSize, boardScale);
    }
    for (Block* block : blocks()) block->setPosition(restOf(*block));
}

std::vector<Block*> NewPieces::blocks() const {
    std::vector<Block*> piece{first, second};
    std::erase(piece, nullptr);
    return piece;
}

// Only the pointers are cleared. The caller now has to place the blocks or give them back to the
// pool.
std::vector<Block*> NewPieces::giveUpBlocks() {
    auto piece = blocks();
    first = second = nullptr;
    return piece;
}

void NewPieces::clear() {
    for (Block* block : giveUpBlocks()) core.board.returnBlockToPool(*block);
}

// --- New pieces ---

void NewPieces::generateNewBlocks(int num) {
    if (core.isTutorialRunning()) return;
    if (num == drawn) return offerDrawnPiece();
    offer(num, noBlock);
    // Must follow `offer`, which sets the slot to 0.
    slot = noSlot;
}

void NewPieces::offerDrawnPiece() {
    const int exp1 = core.values.getNewBlockValueExponent();
    // Without room for two the second value copies the first, and equal values give a single
    // block. Draws of 3 and 5 can make a double piece, 3 and 3 cannot.
    const int exp2 = core.board.isTwoBlockSpaceAvailable() ? core.values.getNewBlockValueExponent() : exp1;
    const bool canBeDouble = exp2 != exp1;
    // Chance is asked only if a double is possible and the last piece was not made single this
    // way. A piece that is single for another reason resets the flag.
    isSingle = canBeDouble && !isSingle && randomSingleNum.range(0, oneSingleIn) == 0;
    offer(exp1, canBeDouble && !isSingle ? exp2 : noBlock);

    int index = 0;
    for (Block* block : blocks()) BoardEffects::instance().glowBehind(index++, *block);
}

void NewPieces::generateLoadGameBlocks(int exp1, int exp2) {
    // Two equal exponents come back as one block, as they would in a drawn piece. This path keeps
    // slot 0, while a lone exponent gets no slot.
    if (exp1 != noBlock && exp2 != noBlock) return offer(exp1, exp2 == exp1 ? noBlock : exp2);
    if (exp1 == noBlock && exp2 == noBlock) return clear();
    offer(exp1 == noBlock ? exp2 : exp1, noBlock);
    slot = noSlot;
}

void NewPieces::tut_generateNewBlocks(int num1, int num2) {
    offer(num1, num2);
}

void NewPieces::offer(int exp1, int exp2) {
    clear();
    slot = 0;
    first = &createBlock(exp1);
    if (exp2 != noBlock) second = &createBlock(exp2);
    // Waits until both blocks exist, because `restOf` puts a block in the middle when there is no
    // second one.
    for (Block* block : blocks()) block->setPosition(restOf(*block));
}

Block& NewPieces::createBlock(int exp) {
    Block& block = core.board.getBlockFromPool();
    block.Init(Block::inDock, exp, true);
    block.setParent(*this, false);
    block.setScale(0);
    tween::scale(block, 1, appearSeconds).delay(appearDelay);
    return block;
}

Vec2 NewPieces::restOf(const Block& block) const {
    if (!second) return {};
    return originPoints[&block == first ? slot : oppositeSlot(slot)];
}

void NewPieces::liftInto(int winMin) {
    // The different offsets keep two lifted blocks apart: with a `winMin` of 4, blocks of 2 and 3
    // become 5 and 6. A block already at 4 or above keeps its value.
    if (first && first->ValueExp < winMin) first->SetValue(winMin + 1, false);
    if (second && second->ValueExp < winMin) second->SetValue(winMin + 2, false);
}

void NewPieces::shrinkToFit() {
    // On a full board the piece waits for the room that a power-up will make.
    if (!second || core.board.isFull() || core.board.isTwoBlockSpaceAvailable()) return;
    // The exponent is passed by value, so it outlives the `clear` inside `offer` that gives up the
    // old blocks.
    offer(first->ValueExp, noBlock);
    BoardEffects::instance().glowBehind(0, *first);
}

void NewPieces::deleteAndGenerateNewBlocks(Action onReplaced) {
    const int discardedExp = first ? first->ValueExp : noBlock;
    const Vec2 bin = deleteBtn ? deleteBtn->worldPosition() : worldPosition();
    // The piece is given up before the flight starts, so the blocks on their way to the bin can no
    // longer be turned or dropped.
    for (Block* block : giveUpBlocks()) {
        tween::cancel(*block);
        tween::moveWorld(*block, bin, discardSeconds);
        tween::scale(*block, 0, discardSeconds).then([block] { block->DeInit(); });
    }
    tween::after(timers, discardSeconds, [this, discardedExp, onReplaced] {
        spendDraws(discardedExp);
        generateNewBlocks();
        onReplaced();
    });
}

// Uses up draws as whole pieces would, two per pass when there is room for two, until a first
// value differs from the discarded one. If the first values are 3, 3 and 5 after a discarded 3,
// three passes are spent. The limit ends the loop when the same value keeps coming.
void NewPieces::spendDraws(int discardedExp) {
    for (int pass = 0; pass < mostDiscardPasses; ++pass) {
        const int exp = core.values.getNewBlockValueExponent();
        if (core.board.isTwoBlockSpaceAvailable()) core.values.getNewBlockValueExponent();
        if (exp != discardedExp) return;
    }
}

// --- The finger ---

Vec2 NewPieces::originPoint() const {
    return parent()->worldPosition();
}

Vec2 NewPieces::targetFor(Vec2 finger) const {
    return {finger.x + holdOffset.x + originPoint().x, finger.y + holdOffset.y};
}

// Reverses `targetFor`, after stepping back from the first block to the middle of the piece. For a
// single block that step is zero.
Vec2 NewPieces::fingerFor(Vec2 target) const {
    const Vec2 firstFromMiddle = first ? worldTransform().applyToVector(restOf(*first)) : Vec2{};
    const Vec2 middle = target - firstFromMiddle;
    return {middle.x - holdOffset.x - originPoint().x, middle.y - holdOffset.y};
}

void NewPieces::onPointerDown(const Pointer&) {
    if (!core.gate.inputsEnabled()) return;
    cancelAnim();
    shouldRotate = true;
    Tutorial::instance().onMouseDown();
    sounds().playBlockTapSfx();
}

void NewPieces::onDrag(const Pointer& pointer) {
    if (!core.gate.inputsEnabled()) return;
    // Even a drag too short to lift the piece clears the flag, so letting go then counts as a drop
    // and not as a tap.
    const bool isFirstEvent = std::exchange(shouldRotate, false);
    if (isFirstEvent) minDist = liftOffDistance;

    if (distance(originPoint(), pointer.position) > minDist) {
        const Vec2 target = targetFor(pointer.position);
        // The first drag event may start a glide towards the finger. The next one beyond the
        // distance cancels that glide and pins the piece to the finger, and from then on the tiny
        // `followDistance` lets it be carried back close to the dock.
        tween::cancel(*this);
        if (isFirstEvent) {
            tween::moveWorld(*this, target, liftOffSeconds);
        } else {
            minDist = followDistance;
            setWorldPosition(target);
        }
    }
    showTargetPlace();
}

void NewPieces::onPointerUp(const Pointer&) {
    // A piece let go while the board is at work stays where it is, and can be taken up again.
    if (!core.gate.inputsEnabled()) return;
    if (!std::exchange(shouldRotate, false)) return drop();
    onTaped();
}

void NewPieces::onTaped() {
    if (!second) return;
    cancelAnim();
    sounds().playBlockBackToDockSfx();
    if (core.isTutorialRunning() && !Tutorial::instance().onBlockRotate()) return;

    // The gate stays closed for the turn, so that no drag or second tap starts while the blocks
    // are between slots. The slot changes before the blocks are sent off, since `restOf` reads it.
    core.gate.disableInputs();
    slot = nextSlot(slot);
    for (Block* block : blocks()) rotateBlock(*block);
    tween::after(timers, turnSeconds, [this] { core.gate.enableInputs(); });
}

void NewPieces::rotateBlock(Block& block) {
    block.StartMoving(restOf(block));
}

std::vector<Landing> NewPieces::landings() const {
    if (!first) return {};
    return second ? canPlaceBlocks(core.board, *first, *second, slot) : canPlaceBlock(core.board, *first);
}

void NewPieces::showTargetPlace() {
    if (core.isTutorialRunning()) return;
    core.board.hideAllTileBorders();
    for (const Landing& landing : landings()) core.board.showTileBorder(*landing.block);
}

void NewPieces::drop() {
    cancelAnim();
    // Landings follow from where the blocks hover, so they are worked out before anything is
    // moved. In the tutorial a failed drop leaves the tile borders showing.
    const auto targets = landings();
    if (!targets.empty() || !core.isTutorialRunning()) core.board.hideAllTileBorders();
    if (targets.empty()) return moveBackToOriginal(true);

    giveUpBlocks();
    for (const Landing& landing : targets) {
        placedBlock(core.board, landing);
        core.cycle.EnqueueChangedBlock(*landing.block);
    }
    moveBackToOriginal(false);
    // The wait of 0.2 s outlasts the 0.1 s in which a placed block settles. Evaluating comes
    // before dealing, so that tiles freed at the start of a merge count when the draw asks for
    // room for two.
    tween::after(timers, dropSeconds, [this] {
        core.cycle.EvaluateAndMerge();
        generateNewBlocks();
    });
}

void NewPieces::cancelAnim() {
    tween::cancel(*this);
    for (Block* block : blocks()) {
        tween::cancel(*block);
        // A block picked up while still growing would otherwise stay at the size where its tween
        // was cut off.
        block->setScale(1);
    }
}

void NewPieces::moveBackToOriginal(bool withAnimation) {
    if (!withAnimation) return setPosition({});
    sounds().playBlockBackToDockSfx();
    tween::move(*this, {}, returnSeconds);
}

}  // namespace solvary
