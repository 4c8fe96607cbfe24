/*
 * Keeps the highest exponent and the window of values in play, and decides which screen follows a
 * merge. Merges only set pending flags; the end of a cycle serves at most one of them, and the
 * rest wait for a later call. Closing a screen can double the milestone block or clear out blocks
 * that the window has left behind. Both take time, so they close the gate and hold the cycle
 * first, and release it before asking for evaluation.
 */
#include "board/Progression.h"

#include <algorithm>

#include "board/DevSettings.h"
#include "board/GameCore.h"
#include "board/ports/BoardListener.h"
#include "board/rules/MergeRules.h"
#include "foundation/format/BigInt.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr float pauseAfterWindowScreen = 0.4f;
constexpr float eliminationSeconds = 0.5f;
constexpr float doubleUpShrinkSeconds = 0.5f;
constexpr float doubleUpGrowSeconds = 0.65f;

}  // namespace

Progression::Progression(GameCore& core) : winUpdateLimit(dev_settings::winUpdateLimit()), core(core) {}

void Progression::resetGameParams() {
    window = {1, ComplexityManager::getWinSize()};
    updateMaxBlockExp(1);
    mileStoneBlock = nullptr;
}

void Progression::updateMaxBlockExp(int exp) {
    maxBlockExp = exp;
    BoardListener::instance().onMaxBlockExpUpdate(exp);
}

void Progression::checkNUpdateExpWindow(int newExp, bool showWinDialog) {
    // The flag changes only when the window has really moved, so a merge that raises nothing
    // leaves a pending screen alone.
    if (window.raiseFor(newExp, winUpdateLimit)) expWinUpdateDialogPending = showWinDialog;
}

// Takes the new exponent as an argument because the anchor may still carry its old one while far
// blocks slide in.
void Progression::onMerge(Block& anchor, int newExp) {
    switch (rankOfMerge(newExp, maxBlockExp)) {
        case MergeRank::Milestone:
            updateMaxBlockExp(newExp);
            milestoneDialogPending = true;
            mileStoneBlock = &anchor;
            break;
        case MergeRank::SecondHighest:
            secondLastExpDuPending = true;
            mileStoneBlock = &anchor;
            break;
        case MergeRank::Ordinary: break;
    }
    checkNUpdateExpWindow(newExp, true);
}

// The block may have been merged away or removed since it was remembered, and then it has no tile.
Block* Progression::milestoneOnBoard() const {
    return mileStoneBlock && core.board.tileOf(*mileStoneBlock) ? mileStoneBlock : nullptr;
}

bool Progression::servePendingOutcome(int mergeCount, int comboCount, Block* lastBlock) {
    auto& listener = BoardListener::instance();
    Block* block = milestoneOnBoard();
    // A milestone goes first, then the window, then the second highest value. If one merge caused
    // both of the first two, the milestone is told with `false` and the window screen stays
    // pending for a later call.
    if (std::exchange(milestoneDialogPending, false)) {
        if (block) {
            listener.OnMilestoneAchieved(!expWinUpdateDialogPending, block->ValueExp, nextGoalAfter(block->ValueExp),
                                         mergeCount, comboCount, *block);
        }
    } else if (expWinUpdateDialogPending) {
        showWinUpdateDialogIfPending(true);
    } else if (std::exchange(secondLastExpDuPending, false)) {
        if (block) listener.onSecondLastExpAchieved(block->ValueExp, mergeCount, comboCount, *lastBlock);
    } else {
        return false;
    }
    return true;
}

void Progression::showWinUpdateDialogIfPending(bool showInt) {
    if (!std::exchange(expWinUpdateDialogPending, false)) return;
    BoardListener::instance().OnExpWindowUpdate(window.eliminatedExp(), window.winMax, showInt);
}

void Progression::updateCrownOnBlocks() {
    for (Block* block : core.board.blocks()) {
        // Also puts each block exactly on its tile, whatever movement was still under way.
        block->setPosition(core.board.tileOf(*block)->position());
        checkAndShowStarsOnMaxBlock(*block);
    }
}

void Progression::checkAndShowStarsOnMaxBlock(Block& block) const {
    if (wearsCrown(block.ValueExp, maxBlockExp)) return block.setupStarsOnMergeComp(false);
    block.stopStarsAnimOnBlocks();
    block.setCrown(false);
}

void Progression::onMilestoneDialogPop(bool isDoubleUpAvailed) {
    core.cycle.finishLanding();
    core.board.refreshBoard();
    if (Block* block = milestoneOnBoard(); block && isDoubleUpAvailed) {
        onDoubleUpOfferAvailed(*block);
    } else {
        // Ending the cycle again lets the next pending outcome be served.
        core.cycle.onMergeCycleCompletion();
    }
}

void Progression::onDoubleUpOfferAvailed(Block& block) {
    core.gate.disableInputs();
    // The hold lasts through both animations, 0.5 s of shrinking and 0.65 s of growing, so that no
    // merge can take the block meanwhile.
    core.cycle.hold();
    const int newExp = doubledExponent(block.ValueExp);
    checkNUpdateExpWindow(newExp, true);
    if (newExp >= maxBlockExp) updateMaxBlockExp(newExp);
    // The player has paid, so a save must find the new value at once; only the face waits for the animation.
    block.ValueExp = newExp;

    sounds().playDoubleupAnimSfx();
    tween::cancel(block);
    tween::scale(block, 0, doubleUpShrinkSeconds).ease(Ease::InBack);
    tween::after(*this, doubleUpShrinkSeconds, [this, &block] {
        // The face changes while the block is scaled down to nothing, so the switch is not seen.
        block.SetValue(block.ValueExp, false);
        updateCrownOnBlocks();
        tween::scale(block, 1, doubleUpGrowSeconds).ease(Ease::OutBack);
        tween::after(*this, doubleUpGrowSeconds, [this, &block] {
            // The doubled block may now match its neighbours. It is queued before the evaluation,
            // and the hold is released first because a held cycle would not start.
            core.cycle.EnqueueChangedBlock(block);
            core.cycle.release();
            core.cycle.EvaluateAndMerge();
        });
    });
    BoardListener::instance().updateUserProgress(newExp);
    core.saver.keepUpWithScore();
}

void Progression::onWinExpWinPop() {
    core.gate.disableInputs();
    core.cycle.hold();
    tween::after(*this, pauseAfterWindowScreen, [this] {
        // The order matters: the dock's blocks are lifted into the window, the old ones leave the
        // board, and only then are locks placed, on the board as it is without them. The release
        // comes right before the cycle goes on.
        core.newPieces.liftInto(window.winMin);
        removeEliminatedBlocks([this] {
            core.locks.placeLocks();
            core.cycle.release();
            core.cycle.onEliminationCompletion();
        });
    });
}

void Progression::removeEliminatedBlocks(Action onCompletion) {
    auto eliminated = core.board.blocks();
    // Keeps the blocks that must go: with an eliminated exponent of 3, blocks of 1 to 3 stay in
    // this list and a 4 is dropped from it.
    std::erase_if(eliminated, [this](const Block* block) { return block->ValueExp > window.eliminatedExp(); });
    for (Block* block : eliminated) {
        core.board.takeOff(*block);
        block->eliminate();
    }
    if (!eliminated.empty()) sounds().playBlockEliminationSfx();
    // The wait runs even if nothing was removed, so the completion still comes and the hold taken
    // by `onWinExpWinPop` is released.
    tween::after(*this, eliminationSeconds, std::move(onCompletion));
}

}  // namespace solvary
