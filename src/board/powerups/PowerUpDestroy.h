#pragma once

#include "board/powerups/PowerUpOverlay.h"

namespace solvary {

/// The hammer: smashes one block.
class PowerUpDestroy : public PowerUpOverlay {
public:
    explicit PowerUpDestroy(GameCore& core);

private:
    void activatePowerUpScreen() override;
    void onBlockClick(Block& block) override;
    void strikeIdly();
    /// Winds up, hits and swings back.
    void strike(float delay, Action onHit, Action onComp);
    void smash(Block& block);

    Node* hammer = nullptr;
    Node* hammerStrike = nullptr;
};

}  // namespace solvary
