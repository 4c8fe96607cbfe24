#pragma once

#include "platform/Owner.h"

namespace solvary {

class GameUIManager;

/// From a full board to a last power-up, or through the confirmation to the game-over screen.
class GameOverFlow : private Owner {
public:
    explicit GameOverFlow(GameUIManager& ui) : ui(ui) {}

    void OnGameOver();

private:
    void offerMissile();
    /// The other form of the offer, behind `Globals::doContinueGameOnRV`.
    void offerPowerUps();
    void onPowerUpDestroyDialogPop(int powerUpType);
    void askToGiveUp();
    void showGameOver();
    /// The game-over screen closes only for a player who has watched its video: that earns the free missile.
    void onGameOverPop();

    GameUIManager& ui;
};

}  // namespace solvary
