/*
 * Lays out the game scene and takes a game from its opening to its end. `start` takes one of three
 * ways: the tutorial, a saved game, or a new game, which waits until the player's start block
 * arrives through `onNewBlockSelectionAtStartup`. The last two end in a delayed
 * `onMergeCycleCompletion`, which sets the merge cycle going. Saving depends on flags that are set
 * along the way, so their order matters as much as that of the blocks.
 */
#include "board/GameCore.h"

#include <algorithm>

#include "board/DevSettings.h"
#include "board/ports/BoardListener.h"
#include "board/ports/Tutorial.h"
#include "board/rules/StartLayout.h"
#include "foundation/kit/Page.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "shell/Economy.h"
#include "shell/SoundController.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/ports/Quests.h"

namespace solvary {
namespace {

/// In tile pitches.
constexpr float dockHeight = 2.1f;

// How the board is scaled to the screen's shape.
constexpr float tallScreenRatio = 1.8f;
constexpr float designRatio = 1.7777778f;
constexpr float otherScreensScale = 0.87f;
/// How far a tall screen lowers the board and the dock.
constexpr float tallScreenDrop = 5;
/// From the middle of tile 0 down to the middle of the dock.
constexpr float dockBelowFirstTile = 3.2f * worldUnit;

// An aspect ratio of 2 gives 1.7777778 / 2, about 0.89, and taller screens give less. Just below
// the limit of 1.8 the factor is the fixed 0.87.
float screenFitFactor() {
    const float ratio = stage().aspectRatio();
    return ratio >= tallScreenRatio ? designRatio / ratio : otherScreensScale;
}

constexpr float rotatorTurnSeconds = 6;
constexpr float firstCycleEndAfterLoad = 0.2f;
constexpr float firstCycleEndOfNewGame = 0.7f;
constexpr float startBlockSeconds = 0.2f;

Node& addLayer(Node& parent) {
    Node& layer = parent.add();
    layer.fillParent();
    return layer;
}

}  // namespace

// Children are drawn in the order in which they are added, and members are initialised in the
// order of their declaration. Moving a declaration in the header therefore changes what covers
// what, and may hand `NewPieces` or `PowerUps` a core whose parts do not exist yet.
GameCore::GameCore()
    : background(add<kit::Backdrop>()),
      boardSeat(addLayer(*this)),
      board(boardSeat.add<HexBoard>(dev_settings::boardShape())),
      hudLayer(addLayer(*this)),
      boardMidBtnsRect(add()),
      blockGeneratorRect(add()),
      newPieces(blockGeneratorRect.add<NewPieces>(*this)),
      powerUps(*this, addLayer(*this)) {
    fillParent();
    buildDock();
    board.onTileTap = [this](BoardTile& tile) { onTileTap(tile); };
}

void GameCore::buildDock() {
    const Vec2 size = Vec2{dockHeight, dockHeight} * board.distanceBwBlocks;
    blockGeneratorRect.setSize(size);
    auto& blockGeneratorRotator = blockGeneratorRect.addAt<Image>({}, size, "board/dock");
    blockGeneratorRotator.sendToBack();
    tween::rotateBy(blockGeneratorRotator, -360, rotatorTurnSeconds).loop();
}

void GameCore::setPlayArea(Insets margins) {
    playArea = margins;
    onResize();
}

void GameCore::onResize() {
    const Rect area{rect().min + Vec2{playArea.left, playArea.bottom}, rect().max - Vec2{playArea.right, playArea.top}};
    const float pitch = board.distanceBwBlocks;
    // Above tile 0 the board's own height, below it the way down to the dock and half the dock.
    const float aboveFirstTile = board.size().y - board.blockSize / 2;
    const float dockHalf = dockHeight * pitch / 2;
    // Where a screen is too short for the rule, the board shrinks until the dock keeps clear of the banner.
    const float fit = std::min({screenFitFactor(), area.size().x / board.size().x,
                                (area.size().y - dockBelowFirstTile) / (aboveFirstTile + dockHalf)});
    // The area is empty, or no taller than the fixed way down to the dock. The last layout stays,
    // as a scale of 0 or less would collapse or mirror the board.
    if (fit <= 0) return;

    // Only the board and half the dock scale; the distance from tile 0 to the dock is fixed. That
    // is why `fit` takes this distance off the height before it divides.
    const float contentHeight = (aboveFirstTile + dockHalf) * fit + dockBelowFirstTile;
    const float drop = stage().aspectRatio() >= tallScreenRatio ? tallScreenDrop : 0;
    // Spare height is shared equally above and below. With an area of 1000, a content of 900 and a
    // drop of 5, the board's top lies 55 below the area's top.
    const float boardTop = std::min(area.max.y - (area.size().y - contentHeight) / 2 - drop, area.max.y);
    const float firstTileY = boardTop - aboveFirstTile * fit;
    const float dockY = firstTileY - dockBelowFirstTile;

    board.setScale(fit);
    board.setPosition({0, boardTop - board.size().y * fit / 2});
    blockGeneratorRect.setScale(fit);
    blockGeneratorRect.setPosition({0, dockY});
    newPieces.updateBlockGenerationPos(board.distanceBwBlocks, board.blockSize);
    // This row is not scaled itself, so its height takes the factor here to match the dock's.
    boardMidBtnsRect.place({0, dockY}, {size().x, dockHeight * pitch * fit});
}

void GameCore::start() {
    logOnCrashlytics("Game scene start");
    // Of the three ways below, only the tutorial opens the gate again directly.
    gate.disableInputs();
    onResize();
    globals().lockTilesList.clear();
    logOnCrashlytics("Game UI set");

    // Asked first, so that a tutorial neither loads nor uses up a saved game.
    if (isTutorialRunning()) {
        startTutorial();
    } else if (saver.loadGame()) {
        continueSavedGame();
    } else {
        startNewGame();
        Quests::instance().init(1);
    }
    // Comes after `loadGame`, which sets the clock to 0 or to the saved time.
    playClock.start(cycle.gameOver);
    logOnCrashlytics("Game start completed");
}

void GameCore::startTutorial() {
    sounds().playGameOpenSfx();
    progression.resetGameParams();
    Tutorial::instance().Setup();
    Quests::instance().init(1);
    gate.enableInputs();
}

void GameCore::continueSavedGame() {
    // The exchange resets the flag, so muting holds for one opening only.
    if (!std::exchange(uiGlobals().gameStartSoundMuted, false)) sounds().playGameOpenSfx();
    isBoardInit = true;
    Quests::instance().init(progression.maxBlockExp);
    BoardListener::instance().onSavedGameLoaded();
    tween::after(*this, firstCycleEndAfterLoad, [this] { cycle.onMergeCycleCompletion(); });
}

void GameCore::startNewGame() {
    progression.resetGameParams();
    // Holds back ordinary saves until the start block is chosen; there is no board worth keeping
    // before that.
    waitingForNewBlockSelection = true;
    BoardListener::instance().onNewGameStart();
}

// Also called by `GameSaver` when a saved game cannot be restored. `generateBlocks` has to run
// before `sePreLoadedBlocks`, because it updates the window from which the start layout is drawn.
void GameCore::onNewBlockSelectionAtStartup(int exp) {
    waitingForNewBlockSelection = false;
    sounds().playGameOpenSfx();
    generateBlocks(exp);
    progression.updateMaxBlockExp(exp);
    ProfileWriter::instance().updateUserProfile(globals().userProfile, false);
    progression.updateCrownOnBlocks();
    sePreLoadedBlocks();
    tween::after(*this, firstCycleEndOfNewGame, [this] { cycle.onMergeCycleCompletion(); });
}

void GameCore::generateBlocks(int maxExp) {
    progression.checkNUpdateExpWindow(maxExp, false);
    newPieces.generateNewBlocks(maxExp);

    Node& inputBlockingPanel = addLayer(*this);
    inputBlockingPanel.setTouch(Touch::Block);
    tween::after(*this, startBlockSeconds, [this, &inputBlockingPanel] {
        // In a new scene `isBoardInit` becomes true only now, when the start blocks are long in
        // place. Until then it keeps an ordinary save from recording a half-filled board.
        inputBlockingPanel.destroy();
        isBoardInit = true;
    });
}

void GameCore::sePreLoadedBlocks() {
    // Their values all differ, so there is nothing to evaluate.
    board.spawnAll(startLayout(board.shape.tileCount(), progression.window, chance()));
}

void GameCore::generateBoard(const TileValues& blocksList) {
    // Unlike the start layout, restored blocks may lie next to equal ones, so each is queued and
    // looked at when the cycle next runs.
    for (Block* block : board.spawnAll(blocksList)) cycle.EnqueueChangedBlock(*block);
}

bool GameCore::isTutorialRunning() const {
    return Tutorial::instance().isRunning();
}

Block& GameCore::tut_generateBlockAt(int row, int col, int exp) {
    // `value` throws if the cell has no tile.
    return board.spawn(board.tile(board.shape.tileAt({row, col}).value()), exp);
}

void GameCore::clearBoard() {
    cycle.finishLanding();
    for (Block* block : board.blocks()) board.returnBlockToPool(*block);
    newPieces.clear();
}

void GameCore::onTileTap(BoardTile& tile) {
    // With the gate shut, a tap goes to the locks even while a power-up is active.
    if (gate.inputsEnabled() && powerUps.isPowerUpActive()) {
        powerUps.onTileTap(tile);
    } else {
        locks.onTileClick(tile);
    }
}

void GameCore::onPause(bool paused) {
    playClock.setPaused(paused);
    if (paused) saveGame(false, false);
}

void GameCore::onQuit() {
    // When saving is off, the stored game is left as it is, neither deleted nor replaced.
    // Otherwise a finished game is removed, so that the next start does not load it.
    if (!gameCanSave) return;
    if (cycle.gameOver) {
        Economy::instance().deleteSavedGame();
    } else {
        saveGame(false, false);
    }
}

}  // namespace solvary
