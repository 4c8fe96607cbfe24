#pragma once

#include "foundation/records/Field.h"

namespace solvary {

/// What opens a locked tile.
struct LockTileType {
    static constexpr int rv = 10;
    static constexpr int currency = 20;
};

struct LockTile {
    int type = 0;  ///< One of LockTileType.
    int cost = 0;  ///< Diamonds, 0 for a video lock.
    int tileIndex = 0;

    Fields fields() { return {FIELD(type), FIELD(cost), FIELD(tileIndex)}; }
    bool operator==(const LockTile&) const = default;
};

/// The stored form of the locked tiles: `listToJson(tiles, LockTileSave::key)`.
struct LockTileSave {
    static constexpr std::string_view key = "tiles";

    // Preference keys: the list, and the game's highest block at the last batch and at the last unlock.
    static constexpr const char* listKey = "lockTilesList_save";
    static constexpr const char* firstLockKey = "expOnFirstLockedTile";
    static constexpr const char* lastUnlockKey = "expOnLastUnlcokedTile";
};

}  // namespace solvary
