/*
 * Drives the developer screens by their buttons and checks what they show, store, share or log. A
 * test starts at home or in a game, opens a screen, taps or types, and then looks at the screens,
 * preferences, database or reports. The last two tests call the board routines directly on a
 * running game. The game's clock is moved on by hand through waits, so a step that needs an
 * animation or a loaded advert needs a wait before its check.
 */
#include "devtools/BoardTestRoutines.h"
#include "devtools/DownloadFlags.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/kit/ExButton.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DevScreenData.h"
#include "support/BoardTest.h"
#include "support/LoopbackServer.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class DevScreensTest : public BoardTest {
protected:
    void tapAndSettle(const std::string& button) {
        tap(button);
        wait(1);
    }
};

/// By the scene from which the screen is opened.
class DialogsTestScreenTest : public DevScreensTest, public testing::WithParamInterface<std::string> {
protected:
    void openTestScreen() {
        // From a game, the screens open above a running board; from home there is none, and the
        // same buttons must cope with both.
        if (GetParam() == "Game") {
            playFrom(gameWith({{43, 7}}, 1));
        } else {
            store("");
        }
        // The milestones that the canned data asks for have been offered, so there is no record of them.
        for (const int exp : {32, 33}) database().SaveMileStone({.blockExp = exp, .offers = 1, .status = 1});
        open("DevDialogsTestScreen");
    }
};

TEST_P(DialogsTestScreenTest, EveryButtonOpensItsScreenAndComesBackWithoutAnError) {
    const std::map<std::string, std::string> opens{
        {"OnBtnAdBreak", "AdBreakScreen"},
        {"OnBtnPowerupDestroyGameOver", "PowerUpDestroyDialog"},
        {"OnBtnStarupScreen", "BlockSelectionScreen"},
        {"OnBtnBlockElimination", "NewBlockUnlockScreen"},
        {"OnBtnloader", "Loader"},
        {"OnBtnNextGoal", "NewMileStoneAchievedScreen"},
        {"OnBtnMiniMilestone", "MiniMilestoneScreen"},
        {"OnBtnDoubleUpNew", "DoubleUpScreen"},
        {"OnBtnGameOver", "GameOverScreen"},
        {"OnBtnGDPR", "GDPRScreen"},
        {"OnBtnRateUs", "AdsPopup"},
        {"OnBtnShareWithFriends", "AdsPopup"},
        {"OnBtnFBLogin", "AdsPopup"},
        {"OnBtnDiamondsAnim", "DiamondsAnimScreen"},
        {"onBtnDR", "DailyRewardManager"},
        {"onBtnGoogleSignInTest", "GoogleSignInTest"},
        {"onBtnDevDB", "DevDBScreen"},
        {"onBtnGameEndHammer", "OOMPowerupScreen"},
        {"OnBtnNativeRate", "ReviewUsScreen"},
        {"OnBtnCoinAnim", "DiamondsColletionScreen"},
        {"OnBtnShowIntsTest", "IntTestScreen"},
    };
    openTestScreen();
    std::vector<std::string> all;
    // The qualified call gives the manager of the screens, while plain screens() gives their
    // names. Names are collected first because the buttons do not outlive a restart in the loop
    // below.
    for (const auto* button : solvary::screens().openScreens().back()->findAll<kit::ExButton>())
        all.push_back(button->name());
    // Guards against a loop over nothing. The screen has more buttons than the table; those
    // without an entry are tapped as well, just to see that they raise no error.
    ASSERT_THAT(all, SizeIs(testing::Gt(opens.size())));

    for (const auto& button : all) {
        SCOPED_TRACE(button);
        tap(button);
        if (opens.contains(button)) {
            EXPECT_THAT(screens(), ElementsAre("DevDialogsTestScreen", opens.at(button)));
        }
        wait(4);
        // Some buttons open nothing or a screen that closes by itself. Going back then would close
        // the test screen itself.
        if (topScreen() != "DevDialogsTestScreen") back();
        wait(4);
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        if (topScreen() == "DevDialogsTestScreen") continue;
        // A button may have led away from the test screen for good, so the next one starts afresh.
        restart();
        openTestScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(From, DialogsTestScreenTest, testing::Values("Home", "Game"));

TEST_F(DevScreensTest, TheMilestoneTestShowsTheRecordWithItsOwnReward) {
    startAtHome();
    database().SaveMileStone({.blockExp = 32, .status = 1});
    open("DevDialogsTestScreen");
    tap("OnBtnNextGoal");
    wait(3);
    EXPECT_TRUE(shows("52")) << "32 + 20, not the economy's milestone reward";
}

TEST_F(DevScreensTest, TheTestGroupIsEditedOnlyWhereThereIsOne) {
    startAtHome();
    open("DevDialogsTestScreen");
    tapAndSettle("onBtnABTest");
    // The profile belongs to no test, so the tap must not invent a group for it.
    EXPECT_EQ(globals().userProfile.abTestId, "default");

    globals().userProfile.abTest = "ABTest_android_v240";
    globals().userProfile.abTestId = "ABTest_android_v240_A";
    // The typed letter replaces just the last part of the id, and the new group brings its own
    // board of nine rows.
    type("B");
    tapAndSettle("onBtnABTest");
    EXPECT_TRUE(shows("AB test id is: ABTest_android_v240_B"));
    EXPECT_EQ(globals().boardSize_Rows, 9);
}

TEST_F(DevScreensTest, TheProfileDumpHoldsNoSignInTokenButThePushTokens) {
    startAtHome();
    globals().userProfile.fbAccessToken = "secret";
    globals().userProfile.pushDeviceToken = "device-token";
    database().SaveUserProfile(globals().userProfile);
    prefs().setString("iOSPushToken", "push-token");
    open("DevDBScreen");
    tap("OnBtnProfileClick");

    // at(0) throws if nothing was shared, so the test cannot pass on an empty list.
    const Report shared = reports("share").at(0);
    // Name and values are searched together, as the token must appear in neither.
    EXPECT_THAT(shared.name + shared.values.dump(),
                testing::AllOf(HasSubstr("stars: 100"), HasSubstr("pushDeviceToken: device-token"),
                               HasSubstr("iOSPushToken: push-token"), Not(HasSubstr("secret"))));
    // The field is still listed, with its value left blank.
    EXPECT_TRUE(shows("fbAccessToken: \n"));
}

TEST_F(DevScreensTest, TheSignInTestKeepsItsLastFiveLines) {
    startAtHome();
    open("GoogleSignInTest");
    run("service google ada@example.com");
    tapAndSettle("key1");
    run("service google cancel");
    tapAndSettle("key2");
    tapAndSettle("SignOut");
    // Older lines have dropped off the front, so the text now begins with the welcome of the first
    // sign-in. The tap on SignOut adds two lines, one for signing out and one for disconnecting.
    EXPECT_THAT(texts(),
                testing::Contains(testing::AllOf(testing::StartsWith("\nWelcome: "),
                                                 testing::EndsWith("Canceled\nCalling SignOut\nCalling Disconnect"))));
}

TEST_F(DevScreensTest, TheInterstitialTestShowsOnePastThePacing) {
    startAtHome();
    open("IntTestScreen");
    EXPECT_FALSE(shows("INT count"));
    tapAndSettle("onBtnShow");
    EXPECT_TRUE(shows("INT not loaded"));
    // Closes the message but not the test screen, whose button is tapped again after the advert
    // has had time to load.
    back();
    wait(12);
    tapAndSettle("onBtnShow");
    tap("closeAdvert");
    wait(3);
    EXPECT_TRUE(shows("Existig INT count: 1"));
}

TEST_F(DevScreensTest, TheEditorsStoreOnlyWhatMakesSense) {
    startAtHome();
    open("DevGameScreen");
    EXPECT_TRUE(shows("0.5"));
    type("0.75");
    // The stray letter must not cost the 0.75 typed before it. That value is exact in binary, so
    // it can be compared with ==.
    stage().input().text("x");
    back();
    EXPECT_EQ(prefs().getFloat("MergeDistance"), 0.75f);

    open("DeveloperOptionScreen");
    tapAndSettle("onBtnSoundOptions");
    // From a full volume of 1 the first press up changes nothing, then the steps are 0.9, 0.8 and
    // 0.9. Without the cap the two ups and two downs would cancel out.
    for (const char* button : {"onBtnUp:click", "onBtnDown:click", "onBtnDown:click", "onBtnUp:click"}) tap(button);
    back();
    EXPECT_FLOAT_EQ(prefs().getFloat("click"), 0.9f);
    EXPECT_LT(reports("sound").back().values["volume"], reports("sound").front().values["volume"]);

    tapAndSettle("onBtnVibrationOptions");
    tap("onKindClick:6");
    tap("onBtnSelectClick");
    back();
    EXPECT_EQ(uiGlobals().hapticType, HapticKind::HeavyImpact);

    tapAndSettle("onBtnPieceWeights");
    type("5,4,3,2,1");
    tap("onBtnOkClick");
    EXPECT_EQ(database().GetFeaturesConfig(FeaturesTypes::PiecesProbabs)->tag2, "5,4,3,2,1");
}

TEST_F(DevScreensTest, NumberListsAreEditedInPlaceAndMustKeepTheirLength) {
    startAtHome();
    const auto pair = std::make_shared<std::vector<int>>(std::vector{1, 2});
    int saves = 0;
    // The first entry has two numbers once the x is skipped, as many as the list holds. The second
    // has one, so it is refused and the pair keeps 0 and -8.
    for (const char* entry : {"0,x,-8", "9"}) {
        solvary::screens().pushScreen(ScreenType::DeveloperInputDialog,
                                      DeveloperInputDialogData{"", {pair}, [&](const auto& lists) {
                                                                   // Comparing shared pointers tests for the same
                                                                   // object: the dialog hands back the caller's own
                                                                   // list, edited in place, not a copy.
                                                                   EXPECT_EQ(lists.at(0), pair);
                                                                   ++saves;
                                                               }});
        wait(1);
        type(entry);
        tapAndSettle("onBtnOkClick");
        EXPECT_EQ(*pair, (std::vector{0, -8}));
    }
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(shows("Error in input values index: 0"));
}

TEST_F(DevScreensTest, OnlyFlagsThatArePicturesAreWritten) {
    startAtHome();
    // The handler below holds this by reference. Declared before the server, it is also destroyed
    // after it, so no request can find it gone.
    const std::string png = Pictures::instance().encodePng(*Pictures::instance().art("icons/star", 8, 8));
    LoopbackServer host;
    host.Get("/NO/flat/64.png", [&](const auto&, auto& response) { response.set_content(png, "image/png"); });
    host.Get("/SE/flat/64.png", [](const auto&, auto& response) { response.set_content("oops", "text/plain"); });
    // Has to come before the download, as the server's address is not known until it has started.
    AppSettings::instance().merge(Json{{"developer", {{"flagHost", host.start()}}}}.dump());

    DownloadFlags flags(folder / "Flags");
    flags.getAllFlags();
    wait(0.1);
    EXPECT_TRUE(files::exists(folder / "Flags/NO.png"));
    EXPECT_FALSE(files::exists(folder / "Flags/SE.png"));
    // The server has no route for this one, so the request fails and must leave no file behind,
    // not even an error page under a picture's name.
    EXPECT_FALSE(files::exists(folder / "Flags/DK.png"));
}

TEST_F(DevScreensTest, TheBoardRoutinesLayOutTheirBoards) {
    playFrom(gameWith({{0, 7}}, 1));
    board_test::TestPools(core());
    board_test::setRamdomTestBoard(core());
    // This layout leaves six of the 44 tiles empty, while the one below fills them all.
    EXPECT_THAT(blocks(), SizeIs(38));
    EXPECT_EQ(blocks().at(37), 38);

    board_test::setTestBoard(core());
    wait(3);
    // The old blocks go first. The new ones appear between 3 and 4.1 seconds after the call, so a
    // check at once would see neither board.
    EXPECT_THAT(blocks(), testing::IsEmpty());
    wait(1.1);
    EXPECT_THAT(blocks(), SizeIs(44));
    EXPECT_EQ(blocks().at(41), 5);
}

TEST_F(DevScreensTest, TheBoardRoutinesWriteTheBoardToTheLog) {
    playFrom(gameWith({{0, 7}, {5, 2}}, 1));
    std::vector<std::string> lines;
    Owner listener;
    // Must be on before the routines run, since their output is debug logging.
    Log::instance().debugEnabled = true;
    Log::instance().listen(listener, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    board_test::displayBlocksList(core().board.blocks());
    board_test::displayBlocksListValue(core().board.blocks());
    board_test::displayIntMatrix({{1, 2}}, "m");
    board_test::displayBlockMatrix(core());
    // Blocks are listed as row and column: tile 0 is [0, 1] and tile 5 is [1, 0]. In the matrix
    // row 0 starts 0, 7, 0, because its columns 0 and 2 have no tile and are written as 0.
    EXPECT_THAT(lines, testing::ElementsAre("[0, 1], [1, 0], ", "7, 2, ", "m = [\r\n[ \t1,\t2, ]\r\n]\r\n",
                                            testing::StartsWith("[\r\n[ \t0,\t7,\t0,")));
}

}  // namespace
}  // namespace solvary
