/*
 * Starts power-ups, keeps at most one active and hands the board back to the merge cycle
 * afterwards. The targeted ones open an overlay that gets the taps and ends in onOverlayClosed;
 * the missile salvo runs on timers and ends in onPowerUpOOMBClosed. Both ways clear the active
 * type before the cycle goes on, and the listener is told only of power-ups that were used.
 * Deleting the dock's piece passes by this state altogether.
 */
#include "board/powerups/PowerUps.h"

#include "board/GameCore.h"
#include "board/ports/BoardEffects.h"
#include "board/ports/BoardListener.h"
#include "board/powerups/PoweUpArrowMissile.h"
#include "board/powerups/PowerUpBlock2x.h"
#include "board/powerups/PowerUpBomb.h"
#include "board/powerups/PowerUpDestroy.h"
#include "board/powerups/PowerUpSwap.h"
#include "board/rules/MissileTargets.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float pauseAfterBomb = 0.2f;
// The bomb sound starts 0.25 seconds before the blocks burst at 1.4.
constexpr float missileSoundDelay = 1.15f;
constexpr float missileHitDelay = 1.4f;
constexpr float pauseAfterMissiles = 0.55f;

}  // namespace

PowerUps::PowerUps(GameCore& core, Node& powerupsCanvas) : core(core), powerupsCanvas(powerupsCanvas) {}

bool PowerUps::begin(PowerUpType type) {
    // This check is what keeps power-ups from overlapping, so it has to come before any state is
    // changed or an overlay is added.
    if (isPowerUpActive()) return false;
    active = type;
    // A player who is saving the game must not lose it by quitting meanwhile. The cycle's end tests again.
    core.cycle.gameOver = false;
    return true;
}

template <class Overlay>
void PowerUps::open(PowerUpType type) {
    if (!begin(type)) return;
    overlay = powerupsCanvas.add<Overlay>(core);
    overlay->onClosed = [this](bool used, const auto& changedBlocks) { onOverlayClosed(used, changedBlocks); };
}

void PowerUps::onPowerUpDestroyClick() {
    open<PowerUpDestroy>(PowerUpType::Destroy);
}

void PowerUps::onPowerUpBombClick() {
    open<PowerUpBomb>(PowerUpType::Bomb);
}

void PowerUps::onPowerUpSwapClick() {
    open<PowerUpSwap>(PowerUpType::Swap);
}

void PowerUps::onPowerUpBlock2xClick() {
    open<PowerUpBlock2x>(PowerUpType::Block2x);
}

void PowerUps::onTileTap(BoardTile& tile) {
    // The missile salvo opens no overlay, so a tap may find nobody to take it.
    if (overlay) overlay->onTileTap(tile);
}

void PowerUps::onOverlayClosed(bool isPowerUpUsed, const std::vector<Block*>& changedBlocks) {
    // The type is cleared first, so the cycle calls below already see no active power-up; the
    // local copy still picks the right ending.
    const PowerUpType type = std::exchange(active, PowerUpType::None);
    // A swap refreshes the board even when it was free, because equal blocks have changed places
    // all the same.
    if (type == PowerUpType::Swap || (isPowerUpUsed && type == PowerUpType::Destroy)) core.board.refreshBoard();
    if (!isPowerUpUsed) {
        if (!core.cycle.hasQueuedBlocks()) return core.cycle.onMergeCycleCompletion();
        // The overlay held a cascade whose blocks are still queued: ending the cycle would leave their groups
        // standing unmerged. A free exchange of equals may have taken a queued block out of its group, and put
        // the block that takes its place there.
        for (Block* block : changedBlocks) core.cycle.EnqueueChangedBlock(*block);
        return core.cycle.EvaluateAndMerge();
    }

    // The blocks are queued before the endings run, since those let the cycle go on and it must
    // find them waiting.
    for (Block* block : changedBlocks) core.cycle.EnqueueChangedBlock(*block);
    switch (type) {
        case PowerUpType::Bomb: return onPowerUpBombClosed();
        case PowerUpType::Swap: return onPowerUpSwapClosed();
        // A used doubling has to report its block: front() on an empty list is undefined.
        case PowerUpType::Block2x: return onPowerUpBlock2xClosed(*changedBlocks.front());
        default: return onPowerUpDestroyClosed();
    }
}

void PowerUps::onPowerUpDestroyClosed() {
    BoardListener::instance().onPowerUpDestroyAvailed();
    core.cycle.onEliminationCompletion();
}

void PowerUps::onPowerUpBombClosed() {
    BoardListener::instance().onPowerUpBombAvailed();
    resumeCycleAfter(pauseAfterBomb);
}

void PowerUps::onPowerUpSwapClosed() {
    BoardListener::instance().onPowerUpSwapAvailed();
    core.cycle.onEliminationCompletion();
}

void PowerUps::onPowerUpBlock2xClosed(Block& doubleUpBlock) {
    core.cycle.onBlockDoubled(doubleUpBlock);
    BoardListener::instance().onPowerUp2xAvailed();
    const int exp = doubleUpBlock.ValueExp;
    // The new maximum is recorded before the cycle resumes, so whatever follows works with the
    // raised value.
    if (exp >= core.progression.maxBlockExp) core.progression.updateMaxBlockExp(exp);
    core.cycle.onEliminationCompletion();
}

void PowerUps::resumeCycleAfter(float seconds) {
    // The hold keeps merges from starting during the pause. It is released just before the cycle
    // is told to go on, as a cycle still held could not.
    core.cycle.hold();
    tween::after(*this, seconds, [this] {
        core.cycle.release();
        core.cycle.onEliminationCompletion();
    });
}

void PowerUps::onPowerUpDeleteClick() {
    if (isPowerUpActive() || !core.newPieces.block1()) return;
    // Success is reported from the callback, and active stays None throughout, so this power-up
    // does not go through begin.
    core.newPieces.deleteAndGenerateNewBlocks([] { BoardListener::instance().onPowerUpDeleteAvailed(); });
}

void PowerUps::onPowerUpOOMBClick() {
    if (begin(PowerUpType::OOM_BPU)) applyOOMBPowerup();
}

void PowerUps::applyOOMBPowerup() {
    // The board is held until onPowerUpOOMBClosed, so the chosen tiles are not disturbed by merges
    // while the missiles fly.
    core.cycle.hold();
    HexBoard& board = core.board;
    const auto targets =
        missileTargets(board.values(), core.progression.window.winMin, core.progression.maxBlockExp, chance());

    // The salvo blocks every finger until its last bomb has gone off, so it comes only with a missile.
    if (!targets.empty()) {
        auto& salvo = powerupsCanvas.add<PoweUpArrowMissile>(board);
        for (int i = 0; i < std::ssize(targets); ++i) {
            // Only the last missile is flagged as such: with three targets, indexes 0 and 1 pass
            // false and 2 passes true.
            salvo.showMissileAnimation(i, board.tile(targets[i]).position(), i == std::ssize(targets) - 1);
        }
    }
    sounds().playBlockEliminationSfx();
    tween::after(*this, missileSoundDelay, [] { sounds().playBombSfx(); });
    // The lambda keeps its own copy of the tile ids, because the local list is gone when the timer
    // fires. With no targets the loop does nothing and the closing step still runs.
    tween::after(*this, missileHitDelay, [this, targets] {
        for (const int id : targets) burstBlockOn(core.board.tile(id));
        onPowerUpOOMBClosed();
    });
}

void PowerUps::burstBlockOn(const BoardTile& tile) {
    Block* block = core.board.blockOn(tile);
    if (!block) return;
    // The block leaves the board before its animation, so its tile counts as free at once. The
    // view itself lives on until the animation hands it to onSingleBlockEliminated.
    core.board.takeOff(*block);
    BoardEffects::instance().sprite_runBlockDestroyAnim(*block, onSingleBlockEliminated);
}

void PowerUps::onSingleBlockEliminated(Block& block) {
    block.DeInit();
}

void PowerUps::onPowerUpOOMBClosed() {
    active = PowerUpType::None;
    core.board.refreshBoard();
    core.cycle.release();
    // The hold from applyOOMBPowerup has just been given back; the pause takes a new one of its
    // own, which keeps holds and releases in pairs.
    resumeCycleAfter(pauseAfterMissiles);
    BoardListener::instance().onPowerUpOOMBAvailed();
}

}  // namespace solvary
