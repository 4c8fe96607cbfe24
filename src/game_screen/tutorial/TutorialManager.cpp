#include "game_screen/tutorial/TutorialManager.h"

#include "board/GameCore.h"
#include "foundation/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/GameUIManager.h"
#include "game_screen/hud/ScoreDisplay.h"
#include "game_screen/tutorial/TutorialCaption.h"
#include "game_screen/tutorial/TutorialHand.h"
#include "game_screen/tutorial/TutorialMask.h"
#include "platform/Preferences.h"
#include "platform/engine/Stage.h"
#include "shell/ports/Analytics.h"

namespace solvary {
namespace {

constexpr const char* tutorialStateKey = "TutorialState";
constexpr const char* completeKey = "TutorialComplete";
constexpr float pauseBetweenSteps = 1;
constexpr float farewellSeconds = 2;
constexpr Vec2 skipSize{230, 110};
constexpr float skipX = 350;
/// The live lessons' cut-out, in screens: it frames the whole screen.
constexpr float liveMaskScreens = 1.3f;

TutorialState loadStateFromPrefs() {
    const bool isFirstRun = !prefs().hasKey(tutorialStateKey);
    if (isFirstRun && globals().isFirebaseInit) {
        Analytics::instance().logAnalyticsEvents(StandardEvents::tutorialBegin, true);
    }
    if (prefs().hasKey(completeKey)) return TutorialState::Phase1Finished;
    // Nothing of a lesson's board is saved, so an interrupted tutorial starts again.
    const int stored = prefs().getInt(tutorialStateKey);
    return stored >= static_cast<int>(TutorialState::Phase1Finished) ? static_cast<TutorialState>(stored)
                                                                     : TutorialState::Step0;
}

}  // namespace

TutorialManager::TutorialManager(GameUIManager& ui)
    : ui(ui),
      core(ui.core),
      // Over the board, the dock and the top bar; only the skip button stands above it.
      tutorialMask(core.add<TutorialMask>()),
      skipSeat(core.add()),
      caption(add<TutorialCaption>()),
      hand(add<TutorialHand>(core)),
      skipButton(kit::button(skipSeat, "SKIP", HANDLER(onBtnSkipClick), kit::palette::grey, skipSize)) {
    fillParent();
    skipButton.setX(skipX);
    skipButton.setActive(false);
}

TutorialState TutorialManager::CurrentState() {
    if (m_currentState == TutorialState::None) m_currentState = loadStateFromPrefs();
    return m_currentState;
}

void TutorialManager::setState(TutorialState state) {
    m_currentState = state;
    prefs().setInt(tutorialStateKey, static_cast<int>(state));
    skipButton.setActive(isRunning());
}

void TutorialManager::updateState() {
    setState(stateAfter(CurrentState()));
}

void TutorialManager::onResize() {
    // The caption has the hidden score's room.
    caption.setWorldPosition({0, core.board.worldRect().max.y});
    // The skip button stands in the row of the dock.
    skipSeat.place(core.boardMidBtnsRect.position(), core.boardMidBtnsRect.size());
}

// --- The lessons ---

void TutorialManager::Setup() {
    const TutorialStep step = tutorialStep(CurrentState(), core.board.shape);
    onResize();
    ui.hud.score.setActive(false);
    caption.setTexts(step.header, step.subText);
    if (!isRunning()) return finish();

    skipButton.setActive(true);
    if (!step.blocks.empty()) layOutBoard(step);
    for (const auto& [cell, exp] : step.targets)
        core.board.tileAt(cell)->ShowHideBorder(true, UIGlobals::getBlockColor(exp));
    if (!step.targets.empty()) validCell = step.targets.front().cell;
    // The last lesson keeps the cut-out of the one before.
    if (CurrentState() <= TutorialState::Step2) {
        setMask({}, stage().canvasSize() * liveMaskScreens, CurrentState() != TutorialState::Step2);
    }
    core.gate.enableInputs();
}

void TutorialManager::layOutBoard(const TutorialStep& step) {
    core.clearBoard();
    for (const auto& [cell, exp] : step.blocks) core.tut_generateBlockAt(cell.row, cell.col, exp);
    core.newPieces.tut_generateNewBlocks(step.piece.front(), step.piece.size() > 1 ? step.piece.back() : noBlock);
}

void TutorialManager::onMouseDown() {
    if (isRunning()) hand.park();
}

void TutorialManager::onMouseDownBlock() {
    hand.stopHandAnimation();
}

void TutorialManager::onInvalidLaneMouseUp() {
    hand.demonstrate(validCell);
}

void TutorialManager::setMask(Vec2 position, Vec2 sizeMask, bool doSetMask) {
    const float scale = core.getGameBoardScale();
    if (doSetMask) tutorialMask.Set(position * scale, sizeMask * scale + TutorialMask::clearance, false);
    hand.demonstrate(validCell);
}

void TutorialManager::setMask(Vec2 startPosition, Vec2 targetPosition, Vec2 sizeMask) {
    constexpr Vec2 lowered{0, 0.2f * worldUnit};
    const float scale = core.getGameBoardScale();
    handStartPosition = startPosition * scale - lowered;
    handTargetPosition = targetPosition * scale - lowered;
    tutorialMask.Set(targetPosition * scale, sizeMask * scale + TutorialMask::clearance, false);
    hand.demonstrate(validCell);
}

bool TutorialManager::validatePos(Block& block, int row, int col) {
    const Cell cell{row, col};
    if (CurrentState() <= TutorialState::Step2) return validCell == cell;

    const auto move = fixedMove(CurrentState());
    if (!move || move->accepted == cell) return true;
    if (const BoardTile* retreat = core.board.tileAt(move->retreat)) {
        tween::cancel(block);
        block.StartMoving(block.positionFor(retreat->worldPosition()));
    }
    return false;
}

bool TutorialManager::onBlockRotate() {
    if (CurrentState() != TutorialState::Step1) return false;
    onValidMerge();
    return true;
}

void TutorialManager::onMerge() {
    tutorialMask.HideCutout();
    onValidMerge();
}

void TutorialManager::onValidMerge() {
    validCell.reset();
    hand.stopHandAnimation();
    caption.fadeOut();
    updateState();
    isStepPending = true;
    tween::after(pendingStep, pauseBetweenSteps, [this] {
        isStepPending = false;
        Setup();
    });
}

// --- The two ways out ---

void TutorialManager::finish() {
    core.clearBoard();
    tutorialMask.Hide();
    tween::after(pendingStep, farewellSeconds, [this] { startFirstGame(); });

    Analytics::instance().logEvent(StandardEvents::tutorialComplete, {});
    Analytics::instance().sendAttributionEvent("af_tutorial_completion", {});
}

void TutorialManager::startFirstGame() {
    caption.hideTexts();
    ui.hud.score.setActive(true);
    uiGlobals().gameStartScreenEnable = false;
    core.values.onTutorialFinish();
    core.startNewGame();
}

void TutorialManager::onBtnSkipClick() {
    setState(TutorialState::Phase1Finished);
    hand.stopHandAnimation();
    caption.hideTexts();
    tutorialMask.Hide();

    // A lesson that was about to follow ends the tutorial as the last one does, with a new game. Otherwise play goes
    // on with the lesson's board, and nothing else would bring back the score or, after a drop whose merge has not
    // yet ended, a piece: the dock makes none during a lesson, and without one the game could not go on.
    if (!isStepPending) {
        if (!core.newPieces.block1()) core.newPieces.generateNewBlocks();
        ui.hud.score.setActive(true);
    }
    ui.onTutorialFinished();
    Analytics::instance().logAnalyticsEvents("Tutorial_Skip", true);
}

}  // namespace solvary
