#pragma once

#include "board/rules/ExponentWindow.h"
#include "platform/Owner.h"

namespace solvary {

class Block;
class GameCore;

/// How far the game has come: the highest block and its crown, the exponent window and what falls out of it, and
/// the outcomes that wait for the end of the cycle.
class Progression : private Owner {
public:
    explicit Progression(GameCore& core);

    ExponentWindow window;
    int maxBlockExp = 1;
    /// How far the window's top stays below the highest block.
    int winUpdateLimit;

    /// The state of a game that has not begun.
    void resetGameParams();
    void updateMaxBlockExp(int exp);
    void checkNUpdateExpWindow(int newExp, bool showWinDialog);
    void onMerge(Block& anchor, int newExp);
    /// Serves the most important outcome that waits; false when none does.
    bool servePendingOutcome(int mergeCount, int comboCount, Block* lastBlock);
    void updateCrownOnBlocks();

    /// The milestone screen or the double-up offer has closed.
    void onMilestoneDialogPop(bool isDoubleUpAvailed);
    /// The screen that announces a risen window has closed.
    void onWinExpWinPop();
    /// Clears the board of the blocks below the window, and calls back when they are nearly gone.
    void removeEliminatedBlocks(Action onCompletion);

private:
    /// Null once it has left the board.
    Block* milestoneOnBoard() const;
    void showWinUpdateDialogIfPending(bool showInt);
    void checkAndShowStarsOnMaxBlock(Block& block) const;
    void onDoubleUpOfferAvailed(Block& block);

    GameCore& core;
    Block* mileStoneBlock = nullptr;
    bool milestoneDialogPending = false;
    bool expWinUpdateDialogPending = false;
    bool secondLastExpDuPending = false;
};

}  // namespace solvary
