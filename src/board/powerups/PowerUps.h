#pragma once

#include <vector>

#include "platform/Owner.h"

namespace solvary {

class Block;
class BoardTile;
class GameCore;
class Node;
class PowerUpOverlay;

enum class PowerUpType {
    None = 0,
    Destroy = 1,
    Swap = 2,
    ReShuffle = 3,
    Bomb = 4,
    Block2x = 5,
    Delete = 6,
    OOM_BPU = 7
};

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
    bool begin(PowerUpType type);
    void onOverlayClosed(bool isPowerUpUsed, const std::vector<Block*>& changedBlocks);
    // What follows a power-up that was used.
    void onPowerUpDestroyClosed();
    void onPowerUpBombClosed();
    void onPowerUpSwapClosed();
    void onPowerUpBlock2xClosed(Block& doubleUpBlock);

    void applyOOMBPowerup();
    void burstBlockOn(const BoardTile& tile);
    static void onSingleBlockEliminated(Block& block);
    void onPowerUpOOMBClosed();
    /// Lets the debris clear before the board is evaluated.
    void resumeCycleAfter(float seconds);
    template <class Overlay>
    void open(PowerUpType type);

    GameCore& core;
    Node& powerupsCanvas;
    Ref<PowerUpOverlay> overlay;
    PowerUpType active = PowerUpType::None;
};

}  // namespace solvary
