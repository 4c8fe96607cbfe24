#pragma once

#include "board/powerups/PowerUpOverlay.h"

namespace solvary {

class SmashAnim;

/// The hammer: smashes one block.
class PowerUpDestroy : public PowerUpOverlay {
public:
    explicit PowerUpDestroy(GameCore& core);

private:
    void activatePowerUpScreen() override;
    void onBlockClick(Block& block) override;
    void onDeactivate() override;
    /// Stops the hammer, and puts it at rest.
    void resetHammer();
    void strikeIdly();
    /// Winds up, hits and swings back.
    void strike(float delay, Action onHit, Action onComp);
    void smash(Block& block);

    Node* hammer = nullptr;
    Node* hammerStrike = nullptr;
    SmashAnim* smashAnim = nullptr;
};

}  // namespace solvary
