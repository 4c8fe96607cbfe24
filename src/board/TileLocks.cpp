/*
 * Keeps three things in step: the shared lock list, the locked look of the tiles and the stored
 * preferences. A placement first settles the list and then shows it. A tap on a locked tile leads
 * to a video or a charge in stars, and both ways end in `unlock`, which updates the list, clears
 * the tile and saves the game. Restoring reads the list back and shows it by the same path as a
 * placement.
 */
#include "board/TileLocks.h"

#include "board/GameCore.h"
#include "board/ports/BoardListener.h"
#include "board/rules/LockRules.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/Codes.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/RippleEffectController.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {
namespace {

LockSettings lockSettings() {
    const Globals& shared = globals();
    return {.isLockTileActive = shared.isLockTileActive,
            .kinds = static_cast<LockKinds>(shared.activeLockTilesTypes),
            .maxNoOfLockedTileOnBoard = shared.maxNoOfLockedTileOnBoard,
            .lockTileFrequency = shared.lockTileFrequency,
            .minFreeTilesOnBoard = shared.minFreeTilesOnBoard,
            .lockTileCost = shared.lockTileCost};
}

}  // namespace

// `board` is declared before the ripple controller, so it is already bound when its effects layer
// is asked for here.
TileLocks::TileLocks(GameCore& core)
    : core(core),
      board(core.board),
      rippleEffectController(board.effectsAboveBlocks().add<RippleEffectController>(1.5f * board.blockSize)) {}

// The order matters: the first call only settles the list, the second puts it on the tiles and
// drops the locks that cannot be shown.
void TileLocks::placeLocks() {
    getLockedTiles();
    setTilesLockedUI();
}

void TileLocks::getLockedTiles() {
    try {
        const int expOnLastUnlock = prefs().getInt(LockTileSave::lastUnlockKey);
        LockState state{globals().lockTilesList, expOnLastUnlock, prefs().getInt(LockTileSave::firstLockKey)};
        const bool placed =
            chooseLocks(state, lockSettings(), globals().userProfile.exp, board.getFreeTilesIds(), chance());

        // Taken over before the early return, so a change that `chooseLocks` makes to the list
        // counts even when it places nothing.
        globals().lockTilesList = state.locks;
        if (state.expOnLastUnlock != expOnLastUnlock) {
            prefs().setInt(LockTileSave::lastUnlockKey, state.expOnLastUnlock);
        }
        if (!placed) return;
        prefs().setInt(LockTileSave::firstLockKey, state.expOnFirstLock);
        Analytics::instance().sendPlayerEvent("Lock_Tile_Offer", {{"val", std::to_string(state.locks.size())}});
    } catch (const std::exception& failure) {
        // Any standard exception ends in an empty list, so a failed choice leaves no half-made
        // batch for `setTilesLockedUI`.
        logExceptionOnCrashlytics(failure);
        globals().lockTilesList = {};
    }
}

// Rebuilds the list while showing it. With 19 tiles, locks on 4, 25 and 7, and a block on 7, the
// result is 4 and 25: 4 is shown, 25 is kept unshown because no tile has that index, and 7 is
// dropped.
void TileLocks::setTilesLockedUI() {
    std::vector<LockTile> kept;
    for (const LockTile& lock : globals().lockTilesList) {
        if (lock.tileIndex < 0 || lock.tileIndex >= board.shape.tileCount()) {
            log::error("setTilesLockedUI tile is null");
            kept.push_back(lock);
            continue;
        }
        BoardTile& tile = board.tile(lock.tileIndex);
        if (board.blockOn(tile)) continue;
        tile.updateLockedUI(lock);
        kept.push_back(lock);
    }
    globals().lockTilesList = kept;
}

void TileLocks::onTileClick(BoardTile& tile) {
    const LockTile* lock = tile.unpaidLock();
    if (!lock) return;
    if (lock->type != LockTileType::currency) return showRV(tile);
    // A balance equal to the cost is enough: 50 stars open a lock that costs 50.
    if (globals().userProfile.stars < lock->cost) return BoardListener::instance().onBtnShopIconClick();
    unlock(tile);
    if (auto* hud = GameHud::find()) hud->updateUserCoins();
}

void TileLocks::showRV(BoardTile& tile) {
    const auto onVideoAdPop = [this, &tile](bool isGiveReward) {
        // The answer comes later, so the lock is looked up again: `unlock` dereferences it and
        // must not run on a tile that has none by then.
        if (isGiveReward && tile.unpaidLock()) unlock(tile);
    };
    diamonds::showVideo(AdPlacements::GameScreen, guarded(onVideoAdPop));
}

void TileLocks::unlock(BoardTile& tile) {
    // Must come before `removeLock`, because it reads the lock that the tile still holds.
    onTileUnlocked(*tile.unpaidLock());
    tile.removeLock();
    rippleEffectController.startAnim(tile.position());
    // Any write of the profile would store the charge, but only a save stores the locks.
    core.saveGame(false, false);
}

void TileLocks::onTileUnlocked(const LockTile& tileObj) {
    const auto report = [](const char* event) { Analytics::instance().logAnalyticsEvents(event, true); };
    const bool forDiamonds = tileObj.type == LockTileType::currency;
    if (forDiamonds) Economy::instance().changeBalance(-static_cast<long long>(tileObj.cost));

    // Events are sent only if the list really held the lock.
    if (std::erase(globals().lockTilesList, tileObj) > 0) {
        report("Unlock_Tile");
        report(forDiamonds ? "Unlock_Tile_Currency" : "Unlock_Tile_RV");
    }
    if (globals().lockTilesList.empty()) {
        // `getLockedTiles` reads this level back as the time of the last unlock.
        prefs().setInt(LockTileSave::lastUnlockKey, globals().userProfile.exp);
        report("Unlock_Tile_All");
    }
}

void TileLocks::saveLockedTiles() const {
    prefs().setString(LockTileSave::listKey, listToJson(globals().lockTilesList, LockTileSave::key));
}

// Without a stored list the current one stays. Blocks should already be on the board, since a lock
// under a block is dropped here.
void TileLocks::getAndSetSaveLockTiles() {
    if (!prefs().hasKey(LockTileSave::listKey)) return;
    globals().lockTilesList = listFromJson<LockTile>(prefs().getString(LockTileSave::listKey), LockTileSave::key);
    setTilesLockedUI();
}

}  // namespace solvary
