#pragma once

#include <vector>

#include "foundation/records/LockTile.h"
#include "platform/Random.h"

namespace solvary {

enum class LockKinds { VideoOnly = 0, DiamondsOnly = 1, Either = 2 };

struct LockSettings {
    bool isLockTileActive = false;
    LockKinds kinds = LockKinds::VideoOnly;
    int maxNoOfLockedTileOnBoard = 0;
    /// How far the highest block must climb between two batches.
    int lockTileFrequency = 0;
    int minFreeTilesOnBoard = 0;
    int lockTileCost = 0;
};

/// The pending locks, and the game's highest exponent when the last one was opened and when they were placed.
struct LockState {
    std::vector<LockTile> locks;
    int expOnLastUnlock = 0;
    int expOnFirstLock = 0;
};

/// Decides the locks after a rise of the window, in a game whose highest block is `exp`.
/// True when a new batch was placed.
bool chooseLocks(LockState& state, const LockSettings& settings, int exp, std::vector<int> freeTiles, Random& random);

}  // namespace solvary
