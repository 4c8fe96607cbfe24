#pragma once

#include "board/GameSaver.h"
#include "board/InputGate.h"
#include "board/MergeCycle.h"
#include "board/NewPieces.h"
#include "board/PieceValues.h"
#include "board/PlayClock.h"
#include "board/Progression.h"
#include "board/TileLocks.h"
#include "board/powerups/PowerUps.h"
#include "board/views/HexBoard.h"
#include "platform/Singleton.h"

namespace solvary {

/// The game in progress. It fills the game scene and draws, back to front, the background, the board, the
/// head-up display's layer, the dock and the power-up overlays. Everything is built by the constructor; the game
/// begins at `start`, by when the three ports must be filled.
class GameCore : public Node, public Singleton<GameCore> {
public:
    GameCore();

private:
    Node& background;
    Node& boardSeat;

public:
    HexBoard& board;
    /// Covers the canvas. What is added here lies under a dragged piece and is dimmed by the overlays.
    Node& hudLayer;
    /// A row across the canvas, level with the dock and unscaled, for buttons to its left and right.
    /// The piece needs the middle 440 units.
    Node& boardMidBtnsRect;
    /// The dock's place; it has the board's scale.
    Node& blockGeneratorRect;
    NewPieces& newPieces;

    InputGate gate;
    PlayClock playClock;
    Progression progression{*this};
    PieceValues values{progression.window};
    MergeCycle cycle{*this};
    TileLocks locks{*this};
    PowerUps powerUps;
    GameSaver saver{*this};

    /// Clear it before leaving the scene for another player's profile.
    bool gameCanSave = true;
    bool waitingForNewBlockSelection = false;
    bool isBoardInit = false;

    /// The margins of the canvas that the board and the dock keep out of. They grow to fill the rest.
    void setPlayArea(Insets margins);
    float getGameBoardScale() const { return board.scale().x; }
    Vec2 getGameboardPositon() const { return board.worldPosition(); }

    void saveGame(bool saveOnServer, bool forceSave) { saver.saveGame(saveOnServer, forceSave); }

    /// Asks the listener for the start block, which comes back through `onNewBlockSelectionAtStartup`.
    void startNewGame();
    void onNewBlockSelectionAtStartup(int exp);
    /// Puts a block on every tile whose value is not 0, and queues it for evaluation.
    void generateBoard(const TileValues& blocksList);

    bool isTutorialRunning() const;
    /// Replaces the block on that cell, which must have a tile.
    Block& tut_generateBlockAt(int row, int col, int exp);
    /// Empties the board and the dock.
    void clearBoard();

    void start() override;
    void onResize() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    void buildDock();
    void onTileTap(BoardTile& tile);
    void startTutorial();
    void continueSavedGame();
    void generateBlocks(int maxExp);
    void sePreLoadedBlocks();

    Insets playArea{.left = 24, .top = 380, .right = 24, .bottom = 360};
};

}  // namespace solvary
