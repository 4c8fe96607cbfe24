#pragma once

#include "board/powerups/PowerUpOverlay.h"

namespace solvary {

/// The swap: exchanges two blocks, or moves one to a free tile.
class PowerUpSwap : public PowerUpOverlay {
public:
    explicit PowerUpSwap(GameCore& core);

private:
    void activatePowerUpScreen() override;
    void onBlockClick(Block& block) override;
    void onTileClick(BoardTile& freeTile) override;
    void onDeactivate() override;
    void tradeIconPlaces(Node& iconBlock1, Node& iconBlock2);
    void mark(const BoardTile& tile);
    void bounce(Block& block);
    void afterBounce(Action next);
    void exchange(BoardTile& target);

    /// The tile of the block that was chosen first.
    BoardTile* source = nullptr;
    Node* marqueeAnimators = nullptr;
};

}  // namespace solvary
