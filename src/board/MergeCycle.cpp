/*
 * Runs the cascade of merges. Changed blocks wait in a queue; the first one with a large enough
 * group absorbs it, is queued again with its result, and a timer starts the next step. When the
 * queue is empty, the gate reopens and the outcome is served, unless a power-up is active. Callers
 * queue their blocks first and then ask for evaluation, and a hold must be released before that,
 * or the call does nothing. The score is counted when a merge starts, while the board may follow a
 * moment later through `landing`.
 */
#include "board/MergeCycle.h"

#include <algorithm>

#include "board/GameCore.h"
#include "board/ports/BoardEffects.h"
#include "board/ports/BoardListener.h"
#include "board/ports/Tutorial.h"
#include "board/rules/MergeRules.h"
#include "foundation/events/EventBusManager.h"
#include "foundation/format/BigInt.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

/// Seconds from the start of a merge.
struct Pacing {
    float haptic;
    float nextStep;
};
constexpr Pacing directMerge{0.24f, 0.48f};
constexpr Pacing slidingMerge{0.28f, 0.54f};
constexpr float delayBwMergeAnim = 0.076f;
/// The tails drawn in frames take longer to reach the blocks beside the anchor.
constexpr float sprite_delayBwMergeAnim = 0.132f;

// The anchor is not among `others`: two others make a group of 3.
int groupSize(const std::vector<Block*>& others) {
    return static_cast<int>(others.size()) + 1;
}

}  // namespace

void MergeCycle::EnqueueChangedBlock(Block& block) {
    // A block that is already queued is not added again, but the sort still moves it to where its
    // present value belongs.
    if (std::ranges::count(changedBlocksQueue, &block) == 0) changedBlocksQueue.push_back(&block);
    std::ranges::stable_sort(changedBlocksQueue, {}, &Block::ValueExp);
}

Block* MergeCycle::dequeueBlock() {
    if (changedBlocksQueue.empty()) return nullptr;
    Block* lowest = changedBlocksQueue.front();
    changedBlocksQueue.erase(changedBlocksQueue.begin());
    return lowest;
}

std::vector<Block*> MergeCycle::othersInGroupOf(const Block& anchor) const {
    const HexBoard& board = core.board;
    const BoardTile* tile = board.tileOf(anchor);
    if (!tile) return {};  // It was merged away or destroyed while it waited.

    std::vector<Block*> others;
    for (const int id : getSameExpAdjacentBlocks(board.shape, board.values(), tile->id)) {
        others.push_back(board.blockOn(board.tile(id)));
    }
    if (groupSize(others) < smallestMergeGroup) others.clear();
    return others;
}

void MergeCycle::EvaluateAndMerge() {
    if (!isIdle()) return;
    // Blocks without a group leave the queue here and must be queued again to be looked at later.
    // The first merge ends the loop, and its timer comes back for the rest.
    while (Block* anchor = dequeueBlock()) {
        if (const auto others = othersInGroupOf(*anchor); !others.empty()) return MergeAll(*anchor, others);
    }
    onMergeCycleCompletion();
}

void MergeCycle::MergeAll(Block& anchor, const std::vector<Block*>& others) {
    merging = true;
    // The combo grows before the score is computed, so a merge profits from its own gain. The
    // score in turn must precede `finalMerge`, which may already give the anchor its new value.
    comboCount += comboGain(groupSize(others));
    mergeCount += groupSize(others);
    const int score = getMergeScore(anchor.ValueExp, groupSize(others), comboCount);

    const Pacing pacing = finalMerge(anchor, others) ? slidingMerge : directMerge;
    if (globals().gameSettings.vibrate) {
        tween::after(*this, pacing.haptic, [] { device().vibrate(uiGlobals().hapticType); });
    }
    tween::after(*this, pacing.nextStep, [this] { OnMergeAnimationComp(); });
    sounds().playBlockMergeSfx();
    BoardListener::instance().updateUserProgress(score);
    core.saver.keepUpWithScore();
}

// The group can reach beyond the anchor's neighbours. Far blocks first slide onto the near ones
// they touch, then the near ones merge into the anchor. With no far blocks the merge lands before
// this method returns.
bool MergeCycle::finalMerge(Block& anchor, const std::vector<Block*>& others) {
    std::vector<Block*> adjacentBlocks;
    std::vector<Block*> nonAdjacentBlocks;
    for (Block* block : others) {
        (isAdjacent(block->cell(), anchor.cell()) ? adjacentBlocks : nonAdjacentBlocks).push_back(block);
    }
    for (Block* far : nonAdjacentBlocks) {
        for (Block* near : adjacentBlocks) {
            if (!isAdjacent(far->cell(), near->cell())) continue;
            if (uiGlobals().isSpriteMergeAnim) {
                BoardEffects::instance().sprite_runMergeAnimationNonAdjacent(*near, *far);
            } else {
                BoardEffects::instance().runMergeAnimationNonAdjacent(*near, *far, true);
            }
        }
        // Far blocks leave the board at once, so `landing` has to remember only the anchor and the
        // near blocks.
        core.board.returnBlockToPool(*far);
    }

    const int newExp = mergedExponent(anchor.ValueExp, groupSize(others));
    anchor.bringToFront();
    lastBlock = &anchor;
    core.progression.onMerge(anchor, newExp);

    landing = PendingMerge{&anchor, adjacentBlocks, newExp};
    const bool slid = !nonAdjacentBlocks.empty();
    if (slid) {
        const float delay = uiGlobals().isSpriteMergeAnim ? sprite_delayBwMergeAnim : delayBwMergeAnim;
        tween::after(*this, delay, [this] { finishLanding(); });
    } else {
        finishLanding();
    }
    // The result may match other neighbours. It is looked at when the timer set in `MergeAll`
    // clears `merging`.
    EnqueueChangedBlock(anchor);
    return slid;
}

void MergeCycle::finishLanding() {
    // Emptying `landing` first makes a second call harmless: when `hold` has landed the merge
    // early, the delayed call finds nothing to do.
    const auto merge = std::exchange(landing, std::nullopt);
    if (!merge) return;
    merge->anchor->SetValue(merge->newExp, true);
    if (uiGlobals().isSpriteMergeAnim) {
        BoardEffects::instance().sprite_runMergeAnimation(*merge->anchor, merge->adjacentBlocks);
    } else {
        BoardEffects::instance().runMergeAnimation(*merge->anchor, merge->adjacentBlocks);
    }
    for (Block* block : merge->adjacentBlocks) core.board.returnBlockToPool(*block);
}

// Until the landing, the anchor keeps its old exponent and the near blocks their tiles. If an
// anchor of 3 is to become 5, its tile reads 5 here and the near tiles read 0.
TileValues MergeCycle::landedValues() const {
    TileValues values = core.board.values();
    if (!landing) return values;
    values[core.board.tileOf(*landing->anchor)->id] = landing->newExp;
    for (const Block* block : landing->adjacentBlocks) values[core.board.tileOf(*block)->id] = 0;
    return values;
}

void MergeCycle::OnMergeAnimationComp() {
    merging = false;
    EventBusManager::publishEvent(EvtType::StopMergeAnim);
    EvaluateAndMerge();
}

void MergeCycle::onEliminationCompletion() {
    core.gate.disableInputs();
    EventBusManager::publishEvent(EvtType::StopMergeAnim);
    EvaluateAndMerge();
}

void MergeCycle::onBlockDoubled(Block& block) {
    lastBlock = &block;
    mergeCount = 0;
    newMergedExp = block.ValueExp;
}

void MergeCycle::hold() {
    // Whoever takes the hold then works on a settled board. Holds are counted, so two of them need
    // two releases.
    finishLanding();
    ++holds;
}

bool MergeCycle::isMergeDue() const {
    const auto mergesNext = [this](const Block* block) { return !othersInGroupOf(*block).empty(); };
    return std::ranges::any_of(changedBlocksQueue, mergesNext);
}

// A full board is not lost while a queued block can still merge, since that merge will free tiles.
bool MergeCycle::isGameOver() const {
    return core.board.isFull() && !isMergeDue();
}

void MergeCycle::onMergeCycleCompletion() {
    if (!isIdle()) return;
    core.gate.enableInputs();
    // A cascade can end while a power-up is active. Its combo is then kept and the larger one
    // wins: 2 followed by 5 is served as 5, while the merge count simply adds up.
    finishedCombo = std::max(finishedCombo, std::exchange(comboCount, 0));
    // No screen may open over a power-up; its close ends the cycle again.
    if (core.powerUps.isPowerUpActive()) return;

    const int merges = std::exchange(mergeCount, 0);
    const int combo = std::exchange(finishedCombo, 0);
    if (core.isTutorialRunning()) {
        changedBlocksQueue.clear();
        Tutorial::instance().onMerge();
        return;
    }
    core.progression.updateCrownOnBlocks();
    core.isBoardInit = true;
    // A merge that is still due will make room, so a double piece is not cut down before it.
    if (!isMergeDue()) core.newPieces.shrinkToFit();
    serveOutcome(merges, combo);
}

void MergeCycle::serveOutcome(int merges, int combo) {
    auto& listener = BoardListener::instance();
    // Game over comes before any pending screen, and a pending screen before the plain merge
    // report. That report needs at least one merge, which also means that `lastBlock` has been
    // set.
    gameOver = isGameOver();
    if (gameOver) {
        if (core.gameCanSave) core.saveGame(false, true);
        listener.OnGameOver();
    } else if (!core.progression.servePendingOutcome(merges, combo, lastBlock) && merges > 0) {
        listener.OnMergeCompletion(merges, combo, *lastBlock, newMergedExp);
    }
}

}  // namespace solvary
