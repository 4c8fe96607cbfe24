/*
 * Repeats a gesture with a ghost hand, from a routine that waits a second and then starts a
 * showing every 4.5 seconds. With a target the hand carries a copy of the dock's piece to the
 * cell; without one it presses and sends out rings. The hand and ghost hang on the carrier, the
 * rings on a container of their own. park ends the present showing, while stopHandAnimation ends
 * the routine too.
 */
#include "game_screen/tutorial/TutorialHand.h"

#include "board/GameCore.h"
#include "foundation/kit/Kit.h"
#include "foundation/widgets/BlockDummy.h"
#include "game_screen/hints/PointingHand.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

constexpr double firstShowingAfter = 1;
constexpr double showingEvery = 4.5;
constexpr float singleCellTime = 0.3f;
constexpr float ghostAlpha = 0.6f;
constexpr int rippleCount = 3;
constexpr float rippleSeconds = 2;
/// The finger rests below the numbers, so that they can be read.
constexpr Vec2 fingerOffset{8, -30};
/// Small enough to stay clear of the banner under the dock.
constexpr float handSide = 156;

}  // namespace

// Children are added from back to front: rings, then ghost blocks, then the hand. The ghosts take
// the board's block size here, so it must be known by now.
TutorialHand::TutorialHand(GameCore& core) : core(core), ripplesContainer(add()), carrier(add()) {
    for (int i = 0; i < rippleCount; ++i) kit::icon(ripplesContainer, "ui/circle_ring", 420);
    for (auto& dummy : dummyBlocks) dummy = &carrier.add<BlockDummy>(core.board.blockSize);
    hand = &carrier.add<PointingHand>(handSide);
    park();
}

void TutorialHand::demonstrate(std::optional<Cell> target) {
    // The old routine loops for ever, so without this two would show their gestures at once.
    stopHandAnimation();
    startRoutine(*this, animateHand(target));
}

void TutorialHand::stopHandAnimation() {
    stopRoutines(*this);
    park();
}

void TutorialHand::park() {
    tween::cancel(carrier);
    tween::cancel(*hand);
    carrier.setActive(false);
    ripplesContainer.setActive(false);
}

Routine TutorialHand::animateHand(std::optional<Cell> target) {
    co_await waitSeconds(firstShowingAfter);
    for (;;) {
        startHandAnimation(target);
        co_await waitSeconds(showingEvery);
    }
}

void TutorialHand::startHandAnimation(std::optional<Cell> target) {
    // A skipped showing is not made up for; the routine tries again at its next turn. The check
    // for a first block also protects handMoveAnim, which reads that block's position.
    if (stage().input().isPointerDown() || !core.newPieces.block1()) return;
    park();
    // In the dock's place and scale, which follow the window.
    setWorldPosition(core.blockGeneratorRect.worldPosition());
    setScale(core.getGameBoardScale());
    carrier.setPosition({});
    carrier.setAlpha(1);
    carrier.setActive(true);
    hand->setPosition(fingerOffset);
    hand->setScale(1);
    target ? handMoveAnim(*target) : showRipple();
}

void TutorialHand::enableTwoBlock2() {
    const std::array piece{core.newPieces.block1(), core.newPieces.block2()};
    for (std::size_t i = 0; i < piece.size(); ++i) {
        // Set both ways each time, as the ghosts are reused and a piece may have one block after a
        // piece with two.
        dummyBlocks[i]->setActive(piece[i] != nullptr);
        if (!piece[i]) continue;
        dummyBlocks[i]->Set(piece[i]->ValueExp);
        dummyBlocks[i]->bgImage->setColorAlpha(ghostAlpha);
        dummyBlocks[i]->setPosition(piece[i]->position());
    }
}

void TutorialHand::handMoveAnim(Cell target) {
    enableTwoBlock2();
    const Vec2 tile = core.board.tileAt(target)->worldPosition();
    // The carrier moves by the way from the first block to the tile. With the block at (-70, 0)
    // and the tile at (30, 500) that is (100, 500), which takes the ghost from -70 to 30. The
    // target must be a cell that has a tile.
    const Vec2 end = toLocal(tile) - core.newPieces.block1()->position();
    // The piece rides above the finger, so the hand stops short of the tile, exactly where the player must.
    const Vec2 grip = toLocal(core.newPieces.fingerFor(tile)) - end;
    tween::move(*hand, grip, 3 * singleCellTime).delay(singleCellTime).ease(Ease::InOutSine);
    // Same delay, length and easing as the hand's own movement, so the two stay in step. The
    // showing ends after 0.3 + 0.9 = 1.2 seconds, well before the next.
    tween::move(carrier, end, 3 * singleCellTime).delay(singleCellTime).ease(Ease::InOutSine).then([this] { park(); });
}

void TutorialHand::showRipple() {
    // The ghosts may still be active from an earlier showing with a target.
    for (BlockDummy* dummy : dummyBlocks) dummy->setActive(false);
    // The hand rests for a second, then shrinks for another as if pressing down, and the rings
    // start at the end of the press.
    tween::scale(*hand, 0.7f, 1).delay(1).ease(Ease::InCubic).then([this] {
        startRipples();
        // The hand goes; the rings play on.
        tween::scale(*hand, 1, 0.5f).then([this] { carrier.setActive(false); });
    });
}

void TutorialHand::startRipples() {
    ripplesContainer.setActive(true);
    float delay = 0;
    for (const auto& ripple : ripplesContainer.children()) {
        // park hides the rings but does not cancel their tweens, so leftovers are cleared before
        // each ring is reset.
        tween::cancel(*ripple);
        ripple->setScale(0);
        ripple->setAlpha(1);
        tween::scale(*ripple, 1, rippleSeconds).delay(delay).ease(Ease::OutQuad);
        tween::alpha(*ripple, 0, rippleSeconds).delay(delay).ease(Ease::OutQuad);
        // The rings start at 0, 0.5 and 1 second, so they spread one behind the other.
        delay += 0.5f;
    }
}

}  // namespace solvary
