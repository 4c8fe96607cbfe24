#pragma once

#include "board/powerups/PowerUpOverlay.h"

namespace solvary {

class Notification2;

/// The x2: raises a block by one, unless it is the game's highest.
class PowerUpBlock2x : public PowerUpOverlay {
public:
    explicit PowerUpBlock2x(GameCore& core);

private:
    void activatePowerUpScreen() override;
    void onBlockClick(Block& block) override;
    void reveal(Block& block);

    Notification2* notification = nullptr;
};

}  // namespace solvary
