#pragma once

#include "foundation/records/Codes.h"

namespace solvary {

class GameUIManager;

/// Starts a power-up that the player can afford, and charges for it once the board has used it.
/// Power-ups are named by their `PowerUpTypes` codes.
class PowerUpSales {
public:
    explicit PowerUpSales(GameUIManager& ui) : ui(ui) {}

    /// The missile's price, as the out-of-moves offer last named it: 0 after a video.
    int powerupArrowCost = 0;
    /// The next charge is for a power-up taken when no move was left.
    bool puOnEnd = false;

    void updatePowerUpCosts(int maxExp);

    void onBtnPowerUpDestroy() { offer(PowerUpTypes::HAMMER); }
    void onBtnPowerUpSwap() { offer(PowerUpTypes::SWAP); }
    void onBtnPowerUpBomb() { offer(PowerUpTypes::BOMB); }
    void onBtnPowerUp2x() { offer(PowerUpTypes::BLOCK_2X); }
    void onBtnPowerUpDelete() { offer(PowerUpTypes::DELETE); }
    void onBtnPowerUpOOMB() { offer(PowerUpTypes::OOM_BPU); }

    void charge(int powerUp);

private:
    int priceOf(int powerUp) const;
    /// Opens the shop instead when the diamonds fall short.
    void offer(int powerUp);

    GameUIManager& ui;
};

}  // namespace solvary
