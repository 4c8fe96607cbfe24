/*
 * Plays short games through the real screens, then quits, restarts or spoils the storage, and
 * checks what comes back. A game lives in the user's profile, with a rescue copy in the
 * preferences for when the profile cannot be written. The tests set up a position, let a move run
 * to a chosen moment and compare the stored board with the score, the dock and the window of
 * exponents. Many of them rely on stopping between two merges of one move, which is why they wait
 * for the score to rise.
 */
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "platform/Preferences.h"
#include "platform/Sqlite.h"
#include "shell/Economy.h"
#include "support/BoardTest.h"

namespace solvary {
namespace {

using testing::Contains;
using testing::ElementsAre;

using SavedGameTest = BoardTest;

TEST_F(SavedGameTest, QuittingInTheMiddleOfAMergeKeepsABoardAndAScoreThatBelongTogether) {
    // The 3 dropped on 24 joins 22 and 23 into a 4, which then joins 25 and 26 into a 5. Waiting
    // for the first points stops the game between the two merges.
    playFrom(gameWith({{22, 3}, {23, 3}, {25, 4}, {26, 4}}, 3));
    background(600);
    wait(3);
    drop(24);
    waitUntil([] { return score() > 0; });
    const auto piece = dock();
    restart();
    EXPECT_EQ(score(), 9);
    EXPECT_EQ(storedGame().blocksList, gameWith({{24, 4}, {25, 4}, {26, 4}}, 0).blocksList);
    // The 600 seconds in the background must not count as playing time.
    EXPECT_NEAR(storedGame().time, 5, 1.1);

    enterGame();
    // The pending second merge is made on loading, so the stored position of three 4s loses
    // nothing.
    EXPECT_EQ(blocks(), (Blocks{{24, 5}}));
    EXPECT_EQ(dock(), piece);
}

TEST_F(SavedGameTest, QuestProgressOfAGameLeftUnfinishedSurvivesARestart) {
    playFrom(gameWith({{22, 3}, {23, 3}}, 3));
    drop(24);
    waitUntil([] { return score() > 0; });
    wait(2);
    restart();
    // The preference is a string that itself holds JSON, hence the second parse.
    const Json stored = Json::parse(run("pref dailyQuestDataKey")["value"].get<std::string>());
    const auto merge =
        std::ranges::find(stored["DailyQuestDataList"], Json(20), [](const Json& q) { return q["type"]; });
    ASSERT_NE(merge, stored["DailyQuestDataList"].end());
    EXPECT_EQ((*merge)["progress"], 3);
}

TEST_F(SavedGameTest, AProfileStoredBetweenTwoSavesHoldsTheBoardOfItsScore) {
    playFrom(gameWith({{22, 3}, {23, 3}, {25, 4}, {19, 4}}, 3));
    drop(24);
    // The first merge is still sliding in when it scores; the second lands at once.
    for (const Blocks& expected : {Blocks{{19, 4}, {24, 4}, {25, 4}}, Blocks{{24, 5}}}) {
        // The capture takes the score once, when the lambda is made, so each round waits for the
        // next merge.
        waitUntil([before = score()] { return score() > before; });
        // Giving currency stores the profile as a side effect, in the middle of the move. The
        // board stored with it must already include the merge just scored.
        Economy::instance().giveCurrency(1);
        EXPECT_EQ(storedGame().blocksList, gameWith(expected, 0).blocksList);
    }
}

TEST_F(SavedGameTest, AMoveThatPlaysOutBehindThePauseScreenIsKeptOnGoingHome) {
    playFrom(gameWith({{22, 3}, {23, 3}, {25, 4}, {26, 4}}, 3));
    drop(24);
    tap("onBtnPauseClick");
    wait(2);
    const auto piece = dock();
    tap("OnBtnHomeClick");
    wait(8);
    EXPECT_EQ(storedGame().blocksList[24], 5);
    enterGame();
    wait(2);
    EXPECT_EQ(blocks(), (Blocks{{24, 5}}));
    EXPECT_EQ(score(), 9 + 24);
    EXPECT_EQ(dock(), piece);
}

TEST_F(SavedGameTest, AFullBoardWithAMergeStillToMakeIsNotGameOver) {
    SavedGame position = fullGame();
    // Tiles 0 to 2 are neighbours in the bottom row, so three 5s become one block and 44 blocks
    // become 42. No piece is stored, so the dock has to be filled as well.
    position.blocksList[0] = position.blocksList[1] = position.blocksList[2] = 5;
    position.newBlockExp1 = -1;
    playFrom(position);
    EXPECT_EQ(topScreen(), "");
    EXPECT_EQ(blocks().size(), 42u);
    EXPECT_FALSE(dock().empty());
}

TEST_F(SavedGameTest, AWindowThatLagsBehindIsRaisedWithoutAScreen) {
    SavedGame position = gameWith({{0, 5}, {1, 6}, {2, 12}}, 7, 7);
    position.maxBlockExp = 12;
    playFrom(position);
    EXPECT_EQ(topScreen(), "");
    // A highest block of 12 calls for a window up to 10. The 5 on tile 0 is now below the window
    // and leaves the board.
    EXPECT_EQ(core().progression.window, (ExponentWindow{6, 10}));
    EXPECT_EQ(blocks(), (Blocks{{1, 6}, {2, 12}}));
    EXPECT_THAT(dock(), ElementsAre(7));
    expectViewsAgree();
}

TEST_F(SavedGameTest, LocksThatDoNotReadLeaveTheLoadedWindowAndBlocksAsSaved) {
    SavedGame position = gameWith({{0, 5}, {1, 6}, {2, 12}}, 7);
    position.maxBlockExp = 12;
    store(toJson(position), position.maxBlockExp);
    run("pref lockTilesList_save text {\"tiles\":[{\"type\":");
    enterGame();
    // The same blocks as in the test before, but the lock list breaks off in mid-object: the
    // window is not raised and the 5 stays.
    EXPECT_EQ(core().progression.window, (ExponentWindow{1, 5}));
    EXPECT_EQ(blocks(), (Blocks{{0, 5}, {1, 6}, {2, 12}}));
    EXPECT_THAT(dock(), ElementsAre(7));
}

TEST_F(SavedGameTest, WithoutAStoredPieceAFreshOneComesFromTheWindowAsStored) {
    SavedGame position = gameWith({{0, 5}, {1, 6}, {2, 12}}, -1);
    position.maxBlockExp = 12;
    position.blocksList.resize(60, 0);
    playFrom(position);
    EXPECT_EQ(blocks(), (Blocks{{1, 6}, {2, 12}}));
    // The block 5 has gone because the window was raised, yet the piece is from 1 to 5, so it is
    // drawn before the raise. The list's entries past tile 43 are ignored.
    EXPECT_THAT(dock(), testing::Each(testing::AllOf(testing::Ge(1), testing::Le(5))));
}

struct Unreadable {
    const char* text;
    bool holdsBestScore;
    int startBlock;
    const char* event;
};

// GoogleTest finds this by argument-dependent lookup and names the case by its event instead of
// dumping the struct's bytes.
void PrintTo(const Unreadable& game, std::ostream* out) {
    *out << game.event;
}

class UnreadableGames : public BoardTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableGames, StartAgainFromTheBestBlockKnown) {
    store(GetParam().text, 9);
    UserProfile& profile = globals().userProfile;
    profile.maxScore = profile.score;
    // A changed last character makes the best score differ from the score of the stored game, so
    // that game no longer vouches for the best block.
    if (!GetParam().holdsBestScore) profile.maxScore.back() = '7';
    enterGame();
    EXPECT_THAT(dock(), ElementsAre(GetParam().startBlock));
    EXPECT_EQ(blocks().size(), 5u);
    // The top of the window is two below the start block but at least 5: 9 gives 7, 12 gives 10,
    // and 1 gives 5.
    EXPECT_EQ(core().progression.window.winMax, std::max(GetParam().startBlock - 2, 5));
    EXPECT_THAT(reportNames("analytics"), Contains(GetParam().event));
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, UnreadableGames,
    testing::Values(Unreadable{"{broken", true, 9, "GEL_2_1"}, Unreadable{"{broken", false, 1, "GEL_4"},
                    Unreadable{R"({"maxBlockExp":12})", false, 12, "GEL_LN"},
                    Unreadable{R"({"blocksList":[4000],"winMin":6,"winMax":10,"maxBlockExp":12,"newBlockExp1":6,)"
                               R"("newBlockExp2":-1})",
                               true, 12, "GEL_2"}));

TEST_F(SavedGameTest, AGameWhoseProfileCannotBeWrittenIsRescuedUntilSomethingNewerComes) {
    playFrom(gameWith({}, 1));
    const auto failToSave = [this] {
        // A second connection plants a trigger that makes inserts into the profile table fail. It
        // is dropped again right after the save, or the writes that follow would fail too.
        Sqlite other(folder / "data/db.sqlite");
        other.execute("CREATE TRIGGER full BEFORE INSERT ON UserProfile BEGIN SELECT RAISE(FAIL, 'disk full'); END");
        core().saveGame(false, false);
        other.execute("DROP TRIGGER full");
        ASSERT_TRUE(prefs().hasKey(SavedGame::rescueKey));
    };
    drop(24);
    failToSave();
    // Keeps the restart from saving once more, which would replace the rescue copy before it is
    // read.
    core().gameCanSave = false;
    restart();
    enterGame();
    EXPECT_EQ(blocks(), (Blocks{{24, 1}}));

    const Action newerThings[] = {[] { core().saveGame(false, false); },
                                  [] { Economy::instance().generateSaveGame(9); },
                                  [] { Economy::instance().deleteSavedGame(); }};
    for (const Action& supersede : newerThings) {
        failToSave();
        supersede();
        EXPECT_FALSE(prefs().hasKey(SavedGame::rescueKey));
    }
}

TEST_F(SavedGameTest, ARescuedGameThatDoesNotParseGivesWayToTheProfile) {
    store(toJson(gameWith({{3, 4}}, 1)));
    run("pref ExpSaveGame text {broken");
    enterGame();
    EXPECT_EQ(blocks(), (Blocks{{3, 4}}));
    EXPECT_FALSE(prefs().hasKey(SavedGame::rescueKey));
}

}  // namespace
}  // namespace solvary
