/*
 * Checks how a drop sets off merges: which blocks go, where the result lands, how fast the steps
 * come and what they score. Three or more touching equals merge, and the result may start the next
 * merge with a higher combo. Times are counted from the drop through successive wait calls, so a
 * changed wait shifts the later checks in that test.
 */
#include "drive/Bot.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/BlockFace.h"
#include "support/BoardTest.h"

namespace solvary {
namespace {

using testing::ElementsAre;

// One drop on tile 24. The maps go from tile to exponent, and a dock2 of -1 means a single block.
struct Cascade {
    const char* name;
    std::map<int, int> before;
    int dock1, dock2;
    std::map<int, int> after;
    int score;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Cascade.
void PrintTo(const Cascade& cascade, std::ostream* out) {
    *out << cascade.name;
}

class Cascades : public BoardTest, public testing::WithParamInterface<Cascade> {};

TEST_P(Cascades, EndWithThatBoardAndScore) {
    playFrom(gameWith(GetParam().before, GetParam().dock1, GetParam().dock2));
    drop(24);
    wait(2.5);
    EXPECT_EQ(blocks(), GetParam().after);
    EXPECT_EQ(score(), GetParam().score);
    expectViewsAgree();
}

// A merge scores blocks times exponent times combo: three 3s give 9, then three 4s at combo 2 give
// 24. Four blocks raise the exponent by two and already score with factor 2. In the two queue
// cases 24 becomes a 3 beside the 3s on 25 and 26. If 18 and 23 both touched 24, the next merge
// ends on 25; if 22 had to slide through 23, it ends on 24.
INSTANTIATE_TEST_SUITE_P(
    DropOnTile24, Cascades,
    testing::Values(
        Cascade{"a pair stays", {{23, 3}}, 3, -1, {{23, 3}, {24, 3}}, 0},
        Cascade{"a line slides in", {{22, 3}, {23, 3}}, 3, -1, {{24, 4}}, 9},
        Cascade{"four skip a value", {{23, 3}, {25, 3}, {26, 3}}, 3, -1, {{24, 5}}, 4 * 3 * 2},
        Cascade{"the combo grows", {{22, 3}, {23, 3}, {25, 4}, {26, 4}}, 3, -1, {{24, 5}}, 9 + 24},
        Cascade{"the lower block goes first",
                {{22, 4}, {23, 4}, {26, 1}, {31, 1}},
                4,
                1,
                {{24, 5}, {25, 2}},
                3 * 1 * 1 + 3 * 4 * 2},
        Cascade{"a direct merge queues behind its new equal", {{23, 2}, {18, 2}, {26, 3}}, 2, 3, {{25, 4}}, 6 + 18},
        Cascade{"a sliding merge keeps its place", {{22, 2}, {23, 2}, {26, 3}}, 2, 3, {{24, 4}}, 6 + 18}));

using MergeCycleTest = BoardTest;

TEST_F(MergeCycleTest, StepsComeAtTheirPace) {
    playFrom(gameWith({{22, 3}, {23, 3}, {25, 4}, {19, 4}}, 3));
    drop(24);
    // Counted from the drop: at 0.15 seconds nothing has moved, at 0.22 the block on 22 has slid
    // into 23, at 0.67 the 3s have become a 4, and at 0.77 that 4 has merged with its direct
    // neighbours.
    wait(0.15);
    EXPECT_EQ(blocks().size(), 5u);
    wait(0.07);
    EXPECT_EQ(blocks(), (Blocks{{19, 4}, {23, 3}, {24, 3}, {25, 4}}));
    wait(0.45);
    EXPECT_EQ(blocks(), (Blocks{{19, 4}, {24, 4}, {25, 4}}));
    wait(0.1);
    EXPECT_EQ(blocks(), (Blocks{{24, 5}}));
}

TEST_F(MergeCycleTest, APieceDroppedIntoACascadeJoinsItAndTheOutcomesComeOnceInOrder) {
    playFrom(gameWith({{22, 6}, {23, 6}, {25, 7}, {26, 7}, {0, 1}, {3, 2}, {4, 2}, {43, 1}}, 6));
    drop(24);
    wait(0.3);
    // Puts a 2 in the dock while the first cascade runs. Its merge with 3 and 4 takes combo 2, so
    // the 7s that follow score at combo 3: 18 + 12 + 63.
    core().newPieces.generateLoadGameBlocks(2, -1);
    drop(2);
    waitForScreen("NewMileStoneAchievedScreen");
    EXPECT_THAT(screens(), ElementsAre("NewMileStoneAchievedScreen"));
    EXPECT_EQ(blocks(), (Blocks{{0, 1}, {2, 3}, {24, 8}, {43, 1}}));
    EXPECT_EQ(score(), 3 * 6 * 1 + 3 * 2 * 2 + 3 * 7 * 3);

    core().newPieces.generateLoadGameBlocks(1, 2);
    wait(3);
    back();
    waitForScreen("NewBlockUnlockScreen");
    ASSERT_TRUE(Bot(game(), Bot::Style::Careful).settle());
    wait(0.2);
    // The window now starts at 2, so both 1s have left the board and the 1 in the dock has given
    // way to a 3.
    EXPECT_EQ(blocks(), (Blocks{{2, 3}, {24, 8}}));
    EXPECT_EQ(core().progression.window, (ExponentWindow{2, 6}));
    EXPECT_THAT(dock(), ElementsAre(3, 2));
    EXPECT_TRUE(core().board.blockOn(core().board.tile(24))->hasCrown());
    EXPECT_FALSE(core().board.blockOn(core().board.tile(2))->hasCrown());
    expectViewsAgree();
}

TEST_F(MergeCycleTest, ADoubledBlockIsSavedAtOnceAndMergesAfterwards) {
    SavedGame position = gameWith({{22, 10}, {23, 10}, {25, 12}, {26, 12}}, 10);
    position.winMin = 6, position.winMax = 10, position.maxBlockExp = 12;
    playFrom(position);
    drop(24);
    wait(1);
    // Doubles the 11 just made on tile 24 to 12 and adds 12 points. No time passes before the
    // save, so the stored 12 comes from before its merge with the 12s on 25 and 26.
    core().progression.onMilestoneDialogPop(true);
    core().saveGame(false, false);
    EXPECT_EQ(storedGame().blocksList[24], 12);
    EXPECT_EQ(score(), 30 + 12);
    wait(2);
    EXPECT_EQ(blocks(), (Blocks{{24, 13}}));
}

TEST_F(MergeCycleTest, AComboCrownsAnyBlockForAWhileAndAnExitCallsBackFromThePool) {
    playFrom(gameWith({{22, 8}, {23, 4}}, 1));
    globals().userProfile.exp = 9;
    Block& low = *core().board.blockOn(core().board.tile(22));
    low.setCrown(false);
    low.stopStarsAnimOnBlocks();
    const auto twinkles = [](Block& block) { return block.findAll<BlockFace>().front()->isStarAnimRunning(); };
    low.setupStarsOnMergeComp(false);
    EXPECT_FALSE(low.hasCrown());
    low.setupStarsOnMergeComp(true);
    EXPECT_TRUE(low.hasCrown());
    wait(2.9);
    EXPECT_TRUE(twinkles(low));
    wait(0.2);
    EXPECT_FALSE(twinkles(low));

    // A stop that was put off is dropped with the stars, and cannot end a later twinkle.
    low.setupStarsOnMergeComp(true);
    low.stopStarsAnimOnBlocks();
    globals().userProfile.exp = 8;
    wait(1);
    // The earlier stop would have come 3 seconds after its combo; this wait ends at 4, so a
    // leftover stop would show.
    low.setupStarsOnMergeComp(false);
    wait(3);
    EXPECT_TRUE(twinkles(low));

    std::vector<Cell> calls;
    Block& other = *core().board.blockOn(core().board.tile(23));
    for (Block* block : {&low, &other}) core().board.takeOff(*block);
    // The callbacks read the cell when they run, which shows that a block is back in the pool
    // before its caller hears of it.
    low.eliminate([&] { calls.push_back(low.cell()); });
    other.applyPowerupDestroy([&] { calls.push_back(other.cell()); });
    wait(1);
    EXPECT_THAT(calls, ElementsAre(Block::inPool, Block::inPool));
}

TEST_F(MergeCycleTest, UnderABurstTheFaceFadesAndOnlyANumberFadesWithIt) {
    // 999 and 1000 lie either side of the limit from which the symbol stays opaque.
    playFrom(gameWith({{22, 999}, {23, 1000}}, 1));
    for (const int tile : {22, 23}) {
        Block& block = *core().board.blockOn(core().board.tile(tile));
        BlockFace& face = *block.findAll<BlockFace>().front();
        block.eliminateBlock(0.2f);
        wait(0.3);
        EXPECT_EQ(face.bgImage->color().a, 0);
        EXPECT_EQ(face.symbol(block.ValueExp).color().a, block.ValueExp < 1000 ? 0 : 1) << block.ValueExp;
    }
}

TEST_F(MergeCycleTest, AFullBoardEndsTheGameAtEveryCycleEndAndQuittingThenDeletesIt) {
    playFrom(fullGame());
    wait(2);
    EXPECT_THAT(screens(), ElementsAre("OOMPowerupScreen"));
    back();
    waitForScreen("ChoiceDialogSmallTwoBtns");
    // Ends a cycle by hand with the dialog still open; the full board must bring the screen up
    // again, on top.
    core().cycle.onMergeCycleCompletion();
    EXPECT_THAT(screens(), ElementsAre("ChoiceDialogSmallTwoBtns", "OOMPowerupScreen"));
    restart();
    EXPECT_EQ(globals().userProfile.savedGame, "");
}

}  // namespace
}  // namespace solvary
