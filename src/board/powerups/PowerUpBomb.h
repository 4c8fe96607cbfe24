#pragma once

#include "board/powerups/PowerUpOverlay.h"

namespace solvary {

/// The bomb: destroys a block and its neighbours.
class PowerUpBomb : public PowerUpOverlay {
public:
    explicit PowerUpBomb(GameCore& core);

private:
    void activatePowerUpScreen() override;
    void onBlockClick(Block& block) override;
    void arm(BoardTile& target);
    /// The tile of the block that the bomb came down on, or null when none is close enough.
    BoardTile* nearestBlockTile() const;
    void release();
    void explode(const BoardTile& target);

    /// The ripples and the marks on the tiles in reach.
    Node* bombEffectiveArea = nullptr;
};

}  // namespace solvary
