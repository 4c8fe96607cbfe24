/*
 * Drives the docked piece with a simulated finger and checks where it lands, when it is refused
 * and what is dealt next. A test loads a position with playFrom, acts on it, and lets game time
 * pass with wait where a result needs it. Tile numbers rest on the 44-tile board, whose rows hold
 * 5 and 6 tiles in turn, so tile 24 touches 25, 19, 18, 23, 29 and 30.
 */
#include "board/DevSettings.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "support/BoardTest.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DockTest : public BoardTest {
protected:
    // Leaves the finger pressed, so the caller must still release it. The target is worked out
    // after the first move, when the piece is already being dragged.
    void holdOver(Vec2 target) {
        game().finger.down(core().blockGeneratorRect.worldPosition());
        game().finger.move({});
        game().finger.move(core().newPieces.fingerFor(target));
    }

    static std::vector<int> outlinedTiles() {
        std::vector<int> ids;
        for (const BoardTile* tile : core().board.boardTilesList()) {
            if (tile->showsBorder()) ids.push_back(tile->id);
        }
        return ids;
    }
};

TEST_F(DockTest, EveryTapTurnsThePieceOneSixthClockwise) {
    playFrom(gameWith({}, 1, 2));
    const Vec2 centre = core().board.tile(24).worldPosition();
    // Seven passes make seven taps. The sixth brings the partner back to 25, and the seventh, made
    // after the last check, leaves it on 19, where the drop below expects the 2.
    for (const int partner : {25, 19, 18, 23, 29, 30, 25}) {
        holdOver(centre);
        EXPECT_THAT(outlinedTiles(), testing::UnorderedElementsAre(24, partner));
        // Letting go far from the tiles places nothing, so the next pass finds tile 24 free again.
        game().finger.move({0, -900});
        game().finger.up();
        wait(0.1);
        run("tap-dock");
        wait(0.2);
    }
    drop(24);
    EXPECT_EQ(blocks(), (Blocks{{24, 1}, {19, 2}}));
    EXPECT_THAT(outlinedTiles(), IsEmpty());
}

TEST_F(DockTest, ABlockPicksATileOnlyWhenItsCentreIsCloseToTheTilesAndATapAnywhereOnIt) {
    playFrom(gameWith({}, 1));
    const HexBoard& board = core().board;
    const float scale = core().getGameBoardScale();
    const float pitch = board.distanceBwBlocks * scale;
    // Half the tile's small collider and the radius of the picking circle.
    const float reach = 0.1f * board.blockSize * scale + 0.1f * worldUnit;
    for (const BoardTile* tile : board.boardTilesList()) {
        for (int side = 0; side < 4; ++side) {
            const Vec2 way = direction(90.f * side);
            EXPECT_EQ(board.getNearestBoardTile(tile->worldPosition() + way * (reach - 1)), tile);
            EXPECT_FALSE(board.getNearestBoardTile(tile->worldPosition() + way * (reach + 1)));
        }
        for (int corner = 0; corner < 6; ++corner) {
            // Neighbouring centres are one pitch apart, so 0.45 of it stays short of the tile's
            // border at 0.5.
            const Vec2 point = tile->worldPosition() + direction(30.f + 60.f * corner) * pitch * 0.45f;
            EXPECT_EQ(board.tileUnder(point), tile);
        }
    }
    // Tile 2 is in the bottom row and 16 at the left end of its row; 0.8 of a pitch outwards
    // passes the hexagon's corner at about 0.58.
    EXPECT_FALSE(board.tileUnder(board.tile(2).worldPosition() - Vec2{0, 0.8f * pitch}));
    EXPECT_FALSE(board.tileUnder(board.tile(16).worldPosition() - Vec2{0.8f * pitch, 0}));
}

TEST_F(DockTest, ARefusedPieceGoesBackToTheDock) {
    playFrom(gameWith({{13, 5}}, 1, 2));
    const auto expectBack = [this] {
        wait(0.1);
        EXPECT_EQ(blocks(), (Blocks{{13, 5}}));
        EXPECT_THAT(dock(), ElementsAre(1, 2));
        EXPECT_EQ(core().newPieces.position(), Vec2{});
        EXPECT_THAT(outlinedTiles(), IsEmpty());
    };
    // Tile 13 is taken, from 12 the second block would fall on 13, and from 21, the end of a row,
    // it would hang off the board.
    for (const int tile : {13, 12, 21}) {
        drop(tile);
        expectBack();
    }

    holdOver(core().board.tile(24).worldPosition());
    game().finger.move(core().blockGeneratorRect.worldPosition() - Vec2{0, 100});
    game().finger.up();
    expectBack();

    // A drop that misses the picking circle of the tile under it.
    const Vec2 tile24 = core().board.tile(24).worldPosition();
    holdOver(tile24 + Vec2{0.3f, 0.3f} * core().board.distanceBwBlocks * core().getGameBoardScale());
    EXPECT_THAT(outlinedTiles(), IsEmpty());
    game().finger.up();
    expectBack();

    // Let go while the board is at work, the piece stays where it was, and can be taken up again.
    holdOver(tile24);
    const Vec2 held = core().newPieces.worldPosition();
    core().gate.disableInputs();
    game().finger.up();
    // The test never enables the inputs itself: they must still be off after 3.7 seconds, and on
    // after 4 for the second drag to work.
    wait(3.7);
    EXPECT_FALSE(core().gate.inputsEnabled());
    EXPECT_EQ(core().newPieces.worldPosition(), held);
    EXPECT_EQ(blocks(), (Blocks{{13, 5}}));
    wait(0.3);
    const Vec2 finger = core().newPieces.fingerFor(tile24);
    game().finger.down(held);
    game().finger.move(held + Vec2{0, 80});
    game().finger.move(finger);
    game().finger.up();
    wait(0.1);
    EXPECT_EQ(blocks(), (Blocks{{13, 5}, {24, 1}, {25, 2}}));
}

TEST_F(DockTest, DroppedAndDiscardedBlocksAreNoLongerThePiece) {
    playFrom(gameWith({}, 1, 2));
    // Runs before the next piece is dealt: the click, tap and drop must change nothing, and the
    // save must hold -1 for both blocks. After the discard this also proves that a second click
    // costs nothing.
    const auto meddle = [this] {
        core().powerUps.onPowerUpDeleteClick();
        run("tap-dock");
        drop(0);
        core().saveGame(false, false);
        EXPECT_EQ(storedGame().newBlockExp1, -1);
        EXPECT_EQ(storedGame().newBlockExp2, -1);
        wait(1);
        EXPECT_EQ(blocks(), (Blocks{{24, 1}, {25, 2}}));
        EXPECT_EQ(std::ranges::count_if(core().newPieces.findAll<Block>(), &Node::isActive), std::ssize(dock()));
        expectViewsAgree();
    };
    drop(24);
    meddle();
    EXPECT_EQ(diamonds(), startDiamonds);

    core().powerUps.onPowerUpDeleteClick();
    meddle();
    EXPECT_EQ(diamonds(), startDiamonds - globals().gameEconmy.costPUDelete);
}

TEST_F(DockTest, PiecesAreSingleWhenNoTwoFreeTilesTouchAndSeldomOtherwise) {
    SavedGame position = fullGame();
    position.blocksList[0] = position.blocksList[43] = 0;
    playFrom(position);
    uiGlobals().isDeveloperUser = true;
    // Only 4 and 5 are accepted from this list, and the draws go round them, hence 4, 5, 4.
    core().values.onNewDevBlockExpsEntered("4,x,0,5,1001,-2");
    for (const int exp : {4, 5, 4}) {
        core().newPieces.generateNewBlocks();
        EXPECT_THAT(dock(), ElementsAre(exp));
    }

    core().clearBoard();
    std::string sizes;
    for (int piece = 0; piece < 1000; ++piece) {
        core().newPieces.generateNewBlocks();
        sizes += std::to_string(dock().size());
    }
    // The whole-number quotient is 90, so 60 to 120 singles pass. Joining the sizes into one
    // string lets "11" stand for two single pieces in a row.
    EXPECT_NEAR(std::ranges::count(sizes, '1'), 1000 / 11, 30);
    EXPECT_EQ(sizes.find("11"), std::string::npos);
}

TEST_F(DockTest, TheFirstDrawsAfterTheTutorialAreLow) {
    playFrom(gameWith({}, 1));
    core().values.onTutorialFinish();
    std::vector<int> draws(100);
    for (int& exp : draws) exp = core().values.getNewBlockValueExponent();
    // The range ends before index 14, so it covers the first 14 draws; the fifteenth must be 1.
    EXPECT_EQ(*std::max_element(draws.begin(), draws.begin() + 14), 3);
    EXPECT_EQ(draws[14], 1);
    EXPECT_EQ(std::ranges::max(draws), 5);
}

TEST_F(DockTest, ADeveloperCanChooseOnlyBoardsThatExist) {
    playFrom(gameWith({{0, 6}}, 1));
    uiGlobals().isDeveloperUser = true;
    for (const char* size : {"13", "5,5", "9,13", "11,9", "-13,9"}) {
        dev_settings::dev_onBoardSizeEntered(size);
        wait(0.1);
        EXPECT_EQ(blocks(), (Blocks{{0, 6}})) << size;
    }
    dev_settings::dev_onBoardSizeEntered("13,9");
    wait(0.1);
    EXPECT_EQ(core().board.shape.tileCount(), 43);
    EXPECT_EQ(core().progression.maxBlockExp, 1);

    run("pref boardSize_h int 3");
    EXPECT_EQ(dev_settings::boardShape().tileCount(), 44);
}

}  // namespace
}  // namespace solvary
