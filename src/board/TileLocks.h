#pragma once

#include <vector>

#include "foundation/records/LockTile.h"
#include "platform/Owner.h"

namespace solvary {

class BoardTile;
class GameCore;
class HexBoard;
class RippleEffectController;

/// The locks of `Globals::lockTilesList`: choosing, showing, storing and opening them.
class TileLocks : private Owner {
public:
    explicit TileLocks(GameCore& core);

    /// After a rise of the window: locks some free tiles when a batch is due.
    void placeLocks();
    /// Opens the tile's lock for a video or for diamonds.
    void onTileClick(BoardTile& tile);

    void saveLockedTiles() const;
    /// Restores and shows the stored locks. Throws when they cannot be read.
    void getAndSetSaveLockTiles();

private:
    void getLockedTiles();
    void setTilesLockedUI();
    void showRV(BoardTile& tile);
    void unlock(BoardTile& tile);
    void onTileUnlocked(const LockTile& tileObj);

    GameCore& core;
    HexBoard& board;
    RippleEffectController& rippleEffectController;
};

}  // namespace solvary
