#pragma once

#include <optional>

#include "board/ports/Tutorial.h"
#include "game_screen/tutorial/TutorialScript.h"
#include "platform/engine/Node.h"

namespace solvary {

class GameCore;
class GameUIManager;
class TutorialCaption;
class TutorialHand;
class TutorialMask;

/// The first-run tutorial: merge three, turn the piece, place a pair. It lays out each lesson on the real board and
/// accepts only the move that it asks for.
class TutorialManager : public Node, public Tutorial {
public:
    explicit TutorialManager(GameUIManager& ui);

    TutorialState CurrentState();
    void setState(TutorialState state);

    bool isRunning() override { return CurrentState() < TutorialState::Phase1Finished; }
    void Setup() override;
    int getBlockExp(int) override { return 1; }
    void onMouseDown() override;
    bool onBlockRotate() override;
    bool validatePos(Block& block, int row, int col) override;
    void onMerge() override;

    /// Stops the hand for good, and starts it again.
    void onMouseDownBlock();
    void onInvalidLaneMouseUp();
    /// Frames a world position and size given in the board's scale, unless the last cut-out is to stay, and starts
    /// the hand.
    void setMask(Vec2 position, Vec2 sizeMask, bool doSetMask);
    /// Frames the target, and has the hand start and end a little below the two points, given in the board's scale.
    void setMask(Vec2 startPosition, Vec2 targetPosition, Vec2 sizeMask);

    void onResize() override;

private:
    void updateState();
    void layOutBoard(const TutorialStep& step);
    /// The lesson's move was made, be it a merge or a turn.
    void onValidMerge();
    void finish();
    void startFirstGame();
    void onBtnSkipClick();

    GameUIManager& ui;
    GameCore& core;
    TutorialMask& tutorialMask;
    Node& skipSeat;
    TutorialCaption& caption;
    TutorialHand& hand;
    Node& skipButton;

    /// Read from the preferences when first asked for.
    TutorialState m_currentState = TutorialState::None;
    /// Where the piece's first block may land.
    std::optional<Cell> validCell;
    Vec2 handStartPosition, handTargetPosition;
    /// The next lesson is built a second after the last move.
    Owner pendingStep;
    bool isStepPending = false;
};

}  // namespace solvary
