#pragma once

#include "platform/Owner.h"

namespace solvary {

class Block;
class BoardTile;
class GameCore;
class Node;
class PoweUpArrowMissile;
class PowerUpOverlay;

enum class PowerUpType { None = 0, Destroy = 1, Swap = 2, Bomb = 4, Block2x = 5, Delete = 6, OOM_BPU = 7 };

/// Runs one power-up at a time, has it charged once it was used, and lets the merge cycle go on.
class PowerUps : private Owner {
public:
    PowerUps(GameCore& core, Node& powerupsCanvas);

    bool isPowerUpActive() const { return active != PowerUpType::None; }
    PowerUpType activePowerUpType() const { return active; }

    // Each does nothing while a power-up is active.
    void onPowerUpDestroyClick();
    void onPowerUpBombClick();
    void onPowerUpSwapClick();
    void onPowerUpBlock2xClick();
    void onPowerUpOOMBClick();
    /// Also does nothing while the dock is between two pieces.
    void onPowerUpDeleteClick();

    /// A tap on the board while a power-up is active.
    void onTileTap(BoardTile& tile);

private:
    template <class Overlay>
    void open(PowerUpType type, void (PowerUps::*onUsed)());
    bool begin(PowerUpType type);
    void resumeCycle();
    void resumeCycleAfter(float seconds);
    void onPowerUpDestroyClosed();
    void onPowerUpBombClosed();
    void onPowerUpSwapClosed();
    void onPowerUpBlock2xClosed();
    void applyOOMBPowerup();
    void onPowerUpOOMBClosed();

    GameCore& core;
    Node& powerupsCanvas;
    Ref<PowerUpOverlay> overlay;
    PowerUpType active = PowerUpType::None;
};

}  // namespace solvary
