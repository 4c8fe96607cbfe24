#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace solvary {

class Block;
class BoardTile;
class GameCore;
class HexBoard;

/// What the targeted power-ups share: the screen is dimmed, the board is lifted above the dimmer, and the player
/// picks a target or goes back. An overlay is made for one use, reports once and destroys itself.
class PowerUpOverlay : public Node {
public:
    /// Gets the blocks that the power-up moved or raised.
    std::function<void(bool isPowerUpUsed, const std::vector<Block*>& changedBlocks)> onClosed;

    /// Ignored once the overlay is at work.
    void onTileTap(BoardTile& tile);

    void onCreate() final;
    bool onBackKey() final;

protected:
    PowerUpOverlay(GameCore& core, std::string title, std::string hint);

    static constexpr float iconSide = 190;

    /// Draws the power-up's picture into `icon`.
    virtual void activatePowerUpScreen() = 0;
    virtual void onBlockClick(Block& block) = 0;
    virtual void onTileClick(BoardTile& /*freeTile*/) {}
    /// Removes what the overlay has put on the board.
    virtual void onDeactivate() {}

    /// From here on no merge starts, so the blocks that the player chose stay where they are.
    void holdBoard();
    /// The target is chosen: neither taps nor the back button count any more.
    void beginWork();
    void fadeScreenOut();
    void deactivatePowerUpScreen(bool isPowerUpUsed, const std::vector<Block*>& changedBlocks = {});

    HexBoard& board;
    /// Above the board, so that it can fly to its target.
    Node* icon = nullptr;

private:
    void onBtnBack();
    void fadeScreenIn();
    void layOut();
    void onResize() final { layOut(); }

    GameCore& core;
    std::string title;
    std::string hint;
    Node* backdrop = nullptr;
    /// The dimmer.
    Node* bgImage = nullptr;
    Node* header = nullptr;
    Node* backButton = nullptr;
    Node* boardHome = nullptr;
    bool holdsBoard = false;
    bool busy = false;
};

}  // namespace solvary
