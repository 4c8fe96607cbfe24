/*
 * Plays on boards with locked tiles and checks how locks are loaded, paid for, opened by a video
 * and counted for game over. Locks are stored as a preference of their own beside the saved game,
 * so a test writes both and then enters the game. Paying and unlocking are separate moments: the
 * charge is stored at once, while the tile stays locked until its badge has gone.
 */
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "support/BoardTest.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TileLocksTest : public BoardTest {
protected:
    // The order matters: position and locks must both be stored before the game is entered, as
    // that is when they are loaded.
    void playWithLocks(const SavedGame& position, const std::vector<LockTile>& locks) {
        store(toJson(position));
        run("pref lockTilesList_save text " + listToJson(locks, LockTileSave::key));
        enterGame();
    }

    std::vector<int> lockedTiles() { return state()["locks"]; }
};

TEST_F(TileLocksTest, ADiamondLockIsChargedOnceAndOnlyToThoseWhoCanPay) {
    playWithLocks(gameWith({{5, 3}}, 1), {{LockTileType::currency, 600, 24},
                                          {LockTileType::currency, 600, 0},
                                          {LockTileType::rv, 0, 5},
                                          {LockTileType::rv, 0, 99},
                                          {LockTileType::currency, 30, 43}});
    EXPECT_THAT(lockedTiles(), ElementsAre(0, 24, 43));
    // A lock under a block goes; one for a tile that this board lacks stays in the list, unshown.
    EXPECT_THAT(globals().lockTilesList, testing::Contains(testing::Field(&LockTile::tileIndex, 99)));
    EXPECT_THAT(globals().lockTilesList, testing::Not(testing::Contains(testing::Field(&LockTile::tileIndex, 5))));
    drop(24);
    // Tile 24 is locked, so the drop is refused and the block on tile 5 remains the only one.
    EXPECT_EQ(blocks().size(), 1u);

    tapTile(43);
    // The second tap falls while the badge is still going, and must not charge the 30 again. With
    // the 600 for tile 24 that makes 630.
    tapTile(43);
    tapTile(24);
    EXPECT_THAT(lockedTiles(), ElementsAre(0, 24, 43));
    // Stored at once: a kill must not leave a lock that was paid for.
    EXPECT_THAT(prefs().getString(LockTileSave::listKey), testing::Not(testing::HasSubstr("43")));
    wait(0.35);
    // What is left does not cover another 600, so the shop opens and the lock stays.
    tapTile(0);
    waitForScreen("ShopManager");
    restart();
    enterGame();
    EXPECT_THAT(lockedTiles(), ElementsAre(0));
    EXPECT_EQ(diamonds(), startDiamonds - 630);
}

TEST_F(TileLocksTest, ARisenWindowBringsAVideoLockThatOnlyAWatchedVideoOpens) {
    SavedGame position = gameWith({}, 10);
    position.winMin = 9, position.winMax = 13, position.maxBlockExp = 15;
    playFrom(position);
    globals().isLockTileActive = true;
    core().progression.onWinExpWinPop();
    wait(10);
    // Stops here if there is no lock, since front() on an empty list is undefined.
    ASSERT_EQ(lockedTiles().size(), 1u);
    const int tile = lockedTiles().front();

    // A skipped video ends without a reward and must leave the lock as it was.
    run("service video skip");
    tapTile(tile);
    wait(15);
    EXPECT_THAT(lockedTiles(), ElementsAre(tile));
    run("service video reward");
    tapTile(tile);
    wait(10);
    EXPECT_THAT(lockedTiles(), IsEmpty());
    EXPECT_THAT(reportNames("analytics"), testing::IsSupersetOf({"Unlock_Tile", "Unlock_Tile_RV", "Unlock_Tile_All"}));
    EXPECT_EQ(run("pref expOnLastUnlcokedTile")["value"], 15);
}

TEST_F(TileLocksTest, ADoublePieceBecomesSingleWhenALockLeavesItNoRoom) {
    SavedGame position = fullGame();
    position.blocksList[7] = position.blocksList[8] = 0;
    position.newBlockExp2 = 4;
    playWithLocks(position, {{LockTileType::rv, 0, 7}});
    // The lock leaves tile 8 as the one free tile, and a double needs two. The 4 is dropped and
    // the 5 stays playable, so the game goes on.
    EXPECT_THAT(dock(), ElementsAre(5));
    EXPECT_EQ(topScreen(), "");
}

TEST_F(TileLocksTest, ATileStaysLockedForGameOverUntilItsBadgeHasGone) {
    SavedGame position = fullGame();
    position.blocksList[7] = position.blocksList[8] = 0;
    playWithLocks(position, {{LockTileType::currency, 30, 7}});
    tapTile(7);
    core().board.spawn(core().board.tile(8), 2);
    // Tile 7 is paid for but its badge still shows. Until that has gone the tile counts as taken,
    // and with tile 8 filled the board is full.
    EXPECT_TRUE(core().board.isFull());
    wait(0.35);
    EXPECT_FALSE(core().board.isFull());
    EXPECT_EQ(diamonds(), startDiamonds - 30);
}

TEST_F(TileLocksTest, ALockOnTheLastFreeTileEndsTheGame) {
    SavedGame position = fullGame();
    position.blocksList[7] = 0;
    playWithLocks(position, {{LockTileType::rv, 0, 7}});
    EXPECT_EQ(topScreen(), "OOMPowerupScreen");
}

}  // namespace
}  // namespace solvary
