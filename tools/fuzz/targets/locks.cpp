// The locked tiles, as the preferences keep them between games.
#include "board/GameCore.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "fuzz/FuzzGame.h"
#include "platform/Preferences.h"

namespace solvary::fuzz {
namespace {

/// Each lock on a tile of the board is shown there at whatever cost it was stored with; one for a tile that the board
/// lacks stays in the list, unshown. They read back as they were.
void checkLocks(GameCore& core) {
    const std::vector<LockTile>& locks = globals().lockTilesList;
    for (const LockTile& lock : locks) {
        if (lock.tileIndex < 0 || lock.tileIndex >= core.board.shape.tileCount()) continue;
        require(core.board.tile(lock.tileIndex).isLocked(), "a lock is not shown");
    }
    core.locks.saveLockedTiles();
    const auto stored = listFromJson<LockTile>(prefs().getString(LockTileSave::listKey), LockTileSave::key);
    require(stored == locks, "the locks do not read back as they were");
}

}  // namespace

std::vector<std::string> seeds(FuzzGame& game) {
    game.enterGame();
    const std::vector<std::vector<LockTile>> sets{
        {},
        {{.type = LockTileType::rv, .tileIndex = 23}, {.type = LockTileType::currency, .cost = 30, .tileIndex = 14}},
        {{.type = LockTileType::currency, .cost = 120, .tileIndex = 0},
         {.type = LockTileType::currency, .cost = 60, .tileIndex = 43},
         {.type = LockTileType::rv, .tileIndex = 7}},
    };
    std::vector<std::string> seeds;
    for (const auto& locks : sets) seeds.push_back(listToJson(locks, LockTileSave::key));
    return seeds;
}

void readInput(FuzzGame& game, std::string_view input) {
    game.enterGame();
    GameCore& core = GameCore::instance();
    core.clearBoard();
    prefs().setString(LockTileSave::listKey, input);
    try {
        core.locks.getAndSetSaveLockTiles();
    } catch (const std::exception&) {
        // The game's start takes this as no locks; the list keeps what it held.
        globals().lockTilesList.clear();
    }
    checkLocks(core);
    game.frame();
    game.check();
}

}  // namespace solvary::fuzz
