#pragma once

#include <optional>
#include <vector>

#include "board/rules/BoardShape.h"
#include "platform/Owner.h"

namespace solvary {

class Block;
class GameCore;

/// Evaluates the changed blocks, lowest first and one merge at a time, and hands over the outcome when none is left.
///
/// There is only ever one cycle. The player may act while it runs: whatever is about to change the board takes a
/// hold, the cycle waits, and the change then joins the same cascade.
class MergeCycle : private Owner {
public:
    explicit MergeCycle(GameCore& core) : core(core) {}

    /// Every tile was occupied or locked at the end of the last cycle.
    bool gameOver = false;

    void EnqueueChangedBlock(Block& block);
    /// Starts the next merge or ends the cycle; nothing while a merge plays or a hold is kept.
    void EvaluateAndMerge();
    /// Goes on after blocks were removed or moved, with the gate closed until the cycle ends.
    void onEliminationCompletion();
    /// Tests for game over and serves one outcome, unless the cycle is still at work.
    void onMergeCycleCompletion();
    /// The x2 power-up made this block: it is no merge, but the next completion tells of it.
    void onBlockDoubled(Block& block);

    /// No merge starts and the cycle does not end until every hold is released. Evaluate after releasing.
    void hold();
    void release() { --holds; }
    /// Completes a merge whose far blocks are still sliding in, so that the board agrees with the score.
    void finishLanding();
    /// The board as it will be once that merge has landed.
    TileValues landedValues() const;

    bool isIdle() const { return !merging && holds == 0; }
    bool hasQueuedBlocks() const { return !changedBlocksQueue.empty(); }

private:
    struct PendingMerge {
        Block* anchor;
        std::vector<Block*> adjacentBlocks;
        int newExp;
    };

    Block* dequeueBlock();
    /// Empty when the group is too small to merge.
    std::vector<Block*> othersInGroupOf(const Block& anchor) const;
    /// A game that was saved just after a drop comes back with its merge still to be made.
    bool isMergeDue() const;
    bool isGameOver() const;
    void MergeAll(Block& anchor, const std::vector<Block*>& others);
    /// True when some blocks had to slide.
    bool finalMerge(Block& anchor, const std::vector<Block*>& others);
    void OnMergeAnimationComp();
    void serveOutcome(int merges, int combo);

    GameCore& core;
    /// No block twice; ascending by exponent, then in the order added.
    std::vector<Block*> changedBlocksQueue;
    std::optional<PendingMerge> landing;
    Block* lastBlock = nullptr;
    int comboCount = 0;
    /// The combo of a cascade that has ended, kept until its outcome is served.
    int finishedCombo = 0;
    int mergeCount = 0;
    int newMergedExp = 0;
    int holds = 0;
    bool merging = false;
};

}  // namespace solvary
