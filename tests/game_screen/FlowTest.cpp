/*
 * Checks the points where the board meets dialogs, adverts, rewards and saving: the board must go
 * on, diamonds must change by the exact amount, and a hold on the adverts must end. The Flow tests
 * drive the whole scene, mostly from a prepared position, and often cut in halfway through a
 * celebration or an open dialog. The tests of SaveCadence and PopupQueue need no scene and feed
 * completions to the object directly. The flag blockInterstitialAds is shared by many of these
 * paths, so several tests end by reading it.
 */
#include "GameSceneTest.h"
#include "foundation/events/EventBusManager.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Clock.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Flow : public GameSceneTest {
protected:
    // Diamonds paid for one claimed milestone.
    static constexpr int reward = 5;

    /// A 6 on tile 1 makes the first 7, and a 7 on tile 39 then makes the first 8.
    void makeFirstMilestone() {
        // The last argument is the piece in the dock. Dropped between the 6s on tiles 0 and 2, it
        // merges with them into a 7 on tile 1.
        playFrom(gameWith({{0, 6}, {2, 6}, {38, 7}, {40, 7}}, 6));
        drop(1);
        // Returns while the celebration still runs and its screen has yet to open, so that a test
        // can interfere in between.
        waitUntil([] { return ui().milestones.isCelebrating(); });
    }

    void claimMilestone() {
        waitForScreen("NewMileStoneAchievedScreen");
        back();
        // Looks for this one screen and not for an empty stack, because another screen may follow.
        // It also makes a second call wait for the next milestone's screen and not find the old
        // one.
        waitUntil([this] { return std::ranges::count(screens(), "NewMileStoneAchievedScreen") == 0; });
    }

    /// Merges that many 1s in the bottom row of an otherwise empty board.
    void mergeOnes(int count = 3) {
        core().clearBoard();
        // The dropped piece is one of the count, so a count of 3 puts 1s on tiles 1 and 2 and
        // drops the third on tile 0.
        for (int tile = 1; tile < count; ++tile) core().board.spawn(core().board.tile(tile), 1);
        core().newPieces.tut_generateNewBlocks(1, noBlock);
        wait(0.5);
        drop(0);
        wait(0.9);
    }
};

TEST_F(Flow, ASecondMilestoneDuringTheCelebrationWaitsItsTurnAndEachIsPaidOnce) {
    makeFirstMilestone();
    core().newPieces.tut_generateNewBlocks(7, noBlock);
    drop(39);
    // Taps during the celebration must open nothing, neither now nor on top of the milestone's
    // screen.
    for (const char* button : {"onBtnPauseClick", "onBtnPowerUpDestroy", "onBtnShopDiaClick"}) tap(button);
    waitForScreen("NewMileStoneAchievedScreen");
    EXPECT_THAT(screens(), ElementsAre("NewMileStoneAchievedScreen"));
    // The reward comes with the claim, not with the screen.
    EXPECT_EQ(diamonds(), startDiamonds);

    claimMilestone();
    EXPECT_EQ(diamonds(), startDiamonds + reward);
    claimMilestone();
    EXPECT_EQ(diamonds(), startDiamonds + 2 * reward);
    EXPECT_EQ(topScreen(), "NewBlockUnlockScreen");
    back();
    wait(2);
    // The first 7 is still on tile 1, as the second merge used the 7s on tiles 38 and 40 with the
    // dropped one.
    EXPECT_EQ(blocks(), (Blocks{{1, 7}, {39, 8}}));
    EXPECT_EQ(state()["winMin"], 2);
    // 1,000 diamonds at the start and two rewards of 5.
    EXPECT_TRUE(shows("1,010"));
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(Flow, AMilestoneScreenThatIsOpenAlreadyOrCannotOpenDoesNotStopTheBoard) {
    makeFirstMilestone();
    run("open NewMileStoneAchievedScreen");
    claimMilestone();
    EXPECT_EQ(diamonds(), startDiamonds + reward) << "the milestone's own screen took the sample's place";

    core().newPieces.tut_generateNewBlocks(7, noBlock);
    drop(39);
    waitUntil([] { return ui().milestones.isCelebrating(); });
    auto& stack = ScreensManager::instance();
    // While locked, the manager refuses to open screens, so the celebration has to end without
    // one. Otherwise the cycle would never become idle again.
    stack.isScreenLocked = true;
    waitUntil([] { return !ui().milestones.isCelebrating(); });
    stack.isScreenLocked = false;
    EXPECT_EQ(diamonds(), startDiamonds + 2 * reward) << "a refused screen pays at once";
    EXPECT_TRUE(core().cycle.isIdle());
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(Flow, AMilestoneLeftUnclaimedIsOfferedAgain) {
    makeFirstMilestone();
    waitForScreen("NewMileStoneAchievedScreen");
    // Leaving before the claim pays nothing and must not mark the milestone as reached, so that
    // the same merge offers it again below.
    restart();
    EXPECT_EQ(diamonds(), startDiamonds);

    playFrom(gameWith({{0, 6}, {2, 6}}, 6));
    drop(1);
    waitForScreen("NewMileStoneAchievedScreen");
    claimMilestone();
    wait(3);
    EXPECT_EQ(diamonds(), startDiamonds + reward);
}

TEST_F(Flow, TheSecondHighestBlockCanBeDoubledForDiamondsOrAVideo) {
    // With 10, the three 10s merge into an 11 on tile 1, second to the 12 on tile 43, and doubling
    // makes it a 12. That costs 60 diamonds, 1,000 - 60 = 940, while the video leaves the balance
    // alone.
    for (const auto& [exp, button, balance] :
         {std::tuple{10, "onBtnDouble", "940"}, {11, "onBtnVideoAdClick", "1,000"}}) {
        SavedGame position = gameWith({{0, exp}, {2, exp}, {43, exp + 2}}, exp);
        // The best block is set to the one already on tile 43, so the merged block is not a new
        // record.
        position.winMin = exp - 4, position.winMax = exp, position.maxBlockExp = exp + 2;
        playFrom(position);
        drop(1);
        waitForScreen("DoubleUpScreen");
        tap(button);
        waitUntil([this] { return screens().empty(); });
        wait(3);
        EXPECT_TRUE(shows(balance)) << button;
        // Leaving the game and reading the stored one shows that the doubled block was saved, not
        // just displayed.
        quit();
        startAtHome();
        EXPECT_EQ(storedGame().blocksList.at(1), exp + 2) << button;
    }
}

TEST_F(Flow, GivingUpIsConfirmedAndTheFreeReviveCostsNothing) {
    playFrom(fullGame());
    waitForScreen("OOMPowerupScreen");
    tap("onBtnReviveRVClick");
    // Ten of the 44 blocks are removed.
    waitUntil([] { return blocks().size() == 34; });
    EXPECT_EQ(diamonds(), startDiamonds);

    quit();
    playFrom(fullGame());
    back();
    // The question's second button returns to the offer. Below, going back from the question
    // itself gives the game up.
    tap("onBtn2Click");
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("OOMPowerupScreen"));
    back();
    wait(1);
    back();
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("GameOverScreen"));

    background(1);
    restart();
    EXPECT_EQ(globals().userProfile.savedGame, "") << "a lost game does not come back";
}

TEST_F(Flow, WithContinuingByVideoAFullBoardIsSavedOnceByTheVideoAndThenByPowerUps) {
    const auto fillBoard = [] {
        // Blocks are placed without a move, so the evaluation has to be started by hand for the
        // cycle to notice that the board is full.
        core().board.spawnAll(fullGame().blocksList);
        core().cycle.EvaluateAndMerge();
    };
    playFrom(gameWith({}, 1));
    globals().doContinueGameOnRV = true;
    fillBoard();
    tap("onBtnVideoClick");
    waitUntil([] { return blocks().size() == 34; });
    wait(1);
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(diamonds(), startDiamonds);

    // The video has been used, so this time the dialog with the power-ups comes. The swap is
    // chosen and left again, and the balance below shows that this cost nothing.
    fillBoard();
    tap("onBtnPowerupSwap");
    tap("onBtnBack");
    waitForScreen("PowerUpDestroyDialog");
    back();
    tap("onBtn2Click");
    tap("onBtnPowerupDestroy");
    wait(1);
    tapTile(24);
    wait(3);
    // The hammer takes one block of 44.
    EXPECT_EQ(blocks().size(), 43u);
    EXPECT_EQ(diamonds(), startDiamonds - globals().gameEconmy.costPUHammer);
    EXPECT_EQ(timesReported("OOM_Hammer"), 1);

    fillBoard();
    waitForScreen("PowerUpDestroyDialog");
    back();
    tap("onBtn1Click");
    tap("onBtnPlay");
    waitUntil([this] { return canTap("onStartScreenTap"); });
    EXPECT_EQ(score(), 0);
}

TEST_F(Flow, APromptThatCannotOpenDoesNotKeepTheAdvertsHeld) {
    playFrom(gameWith({}, 1));
    run("pref FirstPushDone int 1");
    globals().userProfile.exp = 13;
    EXPECT_FALSE(ui().navigation.checkAndShowRatePopUp(4));
    // The prompt is accepted at 5 but not at 4. Its screen does not open, and the hold on the
    // adverts lapses between 2 and 2.2 seconds later.
    ASSERT_TRUE(ui().navigation.checkAndShowRatePopUp(5));
    wait(2);
    EXPECT_TRUE(globals().blockInterstitialAds);
    wait(0.2);
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(Flow, AClockSetBackTakesNoPlayTimeAndLeavingTheSceneReleasesTheAdverts) {
    playFrom(gameWith({}, 1));
    wait(4);
    // Read before the clock goes back an hour; a plain difference of times would make the counter
    // fall.
    const double played = ui().playTimeCounter;
    platform().clock.advance(TimeSpan::minutes(-60));
    wait(2);
    EXPECT_GE(ui().playTimeCounter, played);

    tap("onBtnPauseClick");
    tap("OnBtnHomeClick");
    waitUntil([this] { return scene() == "Home"; });
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(Flow, ABestBlockAboveTwentyBringsThePickerInPlaceOfTheOverlay) {
    // No saved game, and a best block of 21.
    store("", 21);
    enterGame();
    ASSERT_THAT(screens(), ElementsAre("BlockSelectionScreen"));
    // The choices count from 0, so this is the fourth. It puts a 12 in the dock and costs 60
    // diamonds, which leaves 940.
    tap("onBlockClick:3");
    tap("onBtnPlay");
    wait(1);
    EXPECT_THAT(dock(), ElementsAre(12));
    EXPECT_FALSE(canTap("onStartScreenTap"));
    EXPECT_TRUE(shows("940"));

    restart();
    enterGame();
    EXPECT_THAT(dock(), ElementsAre(12)) << "a head start that was paid for is kept";
}

TEST_F(Flow, TheClockCountsFromTheScenesStartAlsoWhileThePickerWaits) {
    store("", 21);
    enterGame();
    wait(30);
    tap("onBlockClick:0");
    tap("onBtnPlay");
    wait(2.1);
    // 30 seconds in front of the picker and 2.1 after it. Had the count begun at the picker's
    // closing, it would be near 2.
    EXPECT_GE(ui().playTimeCounter, 31);
}

TEST_F(Flow, AnAdBreakFollowsAMergeInPlaceOfThePraiseAndPaysADiamond) {
    playFrom(gameWith({}, 1));
    // The permission takes minutes of play, far beyond the usual limit of a wait.
    waitUntil([] { return ui().clock.doShowAdbreak; }, 400);
    background(1);
    EXPECT_FALSE(ui().clock.doShowAdbreak) << "a return from the background withdraws the permission";
    waitUntil([] { return ui().clock.doShowAdbreak; }, 400);

    // Merging four would normally be praised as a combo. The same merge is repeated after the
    // break, when the permission is used up, and then the praise appears.
    mergeOnes(4);
    EXPECT_FALSE(shows("Combo"));
    waitForScreen("AdBreakScreen");
    waitForText("1,001", 15);
    EXPECT_EQ(diamonds(), startDiamonds + 1);
    mergeOnes(4);
    EXPECT_TRUE(shows("Combo x2"));
}

TEST_F(Flow, TheNotificationPromptComesBeforeTheReviewWhichWaitsForTheNextBlock) {
    playFrom(gameWith({}, 1));
    wait(125);
    globals().userProfile.exp = 12;
    while (screens().empty()) mergeOnes();
    ASSERT_EQ(topScreen(), "NotificationRewardScreen");
    wait(1);
    back();

    // These merges leave the best block at 12 and must open nothing, however many there are.
    // Raising it to 13 is what lets the review come.
    for (int i = 0; i < 4; ++i) mergeOnes();
    EXPECT_THAT(screens(), IsEmpty());
    globals().userProfile.exp = 13;
    for (int i = 0; i < 3; ++i) mergeOnes();
    waitForScreen("ReviewUsScreen");
}

TEST_F(Flow, AnOldSceneIsReloadedUnnoticedAfterAnAdBreak) {
    playFrom(gameWith({{7, 3}}, 1));
    for (const auto& [minutes, reloads] : {std::pair{13, 0}, {15, 1}}) {
        // Moves the load time back in place of waiting: a scene of 13 minutes stays, one of 15 is
        // reloaded.
        uiGlobals().sceneLoadTime = now() - TimeSpan::minutes(minutes);
        EventBusManager::publishEvent(EvtType::GoesToBGEarly);
        wait(1);
        EXPECT_EQ(timesReported("SceneReload"), reloads);
    }
    // The player must not have to tap the start overlay again after the reload.
    EXPECT_FALSE(canTap("onStartScreenTap"));
    EXPECT_EQ(blocks(), (Blocks{{7, 3}}));
}

TEST_F(Flow, AnotherPlayersProfileReloadsTheSceneWithoutBeingOverwritten) {
    playFrom(gameWith({{7, 3}}, 1));
    tap("onBtnPauseClick");
    waitForScreen("PauseScreen");
    // The profile changes under the open pause screen. Saving on the way out would put the 3 on
    // tile 7 into the other player's game, so the scene has to load the 4 on tile 30 instead.
    globals().userProfile.userId = "somebody-else";
    globals().userProfile.savedGame = toJson(gameWith({{30, 4}}, 2));
    back();
    wait(1);
    EXPECT_EQ(blocks(), (Blocks{{30, 4}}));
}

// 3417 is both 67 x 51 and 17 x 201. The local save wins and the server's moves to 3418, from
// where its count starts anew: 3418 + 201 = 3619. Up to 3620 that makes 70 local saves and 18 on
// the server.
TEST(SaveCadenceTest, SavesLocallyEvery51AndOnTheServerEvery201WithTheLocalSaveFirst) {
    SaveCadence cadence;
    std::vector<int> local, onServer;
    for (int completion = 1; completion <= 3620; ++completion) {
        const auto save = cadence.countCompletion();
        if (save == SaveCadence::Save::Local) local.push_back(completion);
        if (save == SaveCadence::Save::OnServer) onServer.push_back(completion);
    }
    EXPECT_THAT(local, testing::IsSupersetOf({51, 102, 153, 204, 3417}));
    // Both fall due at 3417.
    EXPECT_THAT(onServer, testing::IsSupersetOf({201, 402, 3216, 3418, 3619}));
    EXPECT_EQ(local.size() + onServer.size(), 70u + 18u);
}

// Each completion adds 3 merges and 1 second. The target of 5 merges is passed at the second
// completion, 3 + 3 = 6, so the task runs at the third. The cool-down of 12 merges then lasts four
// completions, which gives 7 and 11. By time, a target of 5 seconds gives 6 and 12.
TEST(PopupQueueTest, RunsATaskAtTheFirstCompletionAfterItsTargetThatNoCoolDownForbids) {
    const struct {
        const char* name;
        bool byTime;
        int exp;
        bool repeat;
        double minTimeInterval;
        std::vector<int> runsAt;
    } cases[] = {
        {"then waits for the cool-down", false, 12, true, 0, {3, 7, 11}},
        {"once", false, 12, false, 0, {3}},
        {"below its block", false, 11, true, 0, {}},
        {"early in the scene", false, 12, true, 9.5, {10}},
        {"by time", true, 12, true, 0, {6, 12}},
    };
    for (const auto& c : cases) {
        PopupQueue queue({.minMergeInterval = 12, .minTimeInterval = c.minTimeInterval});
        const auto prompt = [&] { queue.onScreenShown(); };
        if (c.byTime) {
            queue.addTimeTask({"task", c.repeat, 5, true, prompt});
        } else {
            queue.addTask({"task", c.repeat, 5, 12, true, prompt});
        }
        std::vector<int> runsAt;
        for (int completion = 1; completion <= 12; ++completion) {
            if (queue.onMergeCompletion(3, 1, c.exp)) runsAt.push_back(completion);
        }
        EXPECT_EQ(runsAt, c.runsAt) << c.name;
    }
}

TEST(PopupQueueTest, EarlyMilestonesCountAndAQueueWithoutEnabledTasksSleeps) {
    PopupQueue queue({.firstMergeInterval = 0});
    int runs = 0;
    queue.addTask({"task", false, 5, 0, true, [&] { ++runs; }});
    // An 11 is no longer an early milestone and adds nothing. Had it counted, the task would have
    // run at the first 10 and not at the second.
    for (const auto& [exp, total] : {std::pair{11, 0}, {10, 0}, {10, 1}}) {
        queue.onMilestoneAchievedDialogPop(5, exp);
        EXPECT_EQ(runs, total) << exp;
    }

    // The single task has run, so the queue finds nothing enabled and sleeps through the first
    // round, although setTask() enables the task afterwards. In the second round it finds that
    // task and wakes.
    for (const int total : {1, 2}) {
        queue.setIsAnyTaskPending();
        queue.setTask("task", true, 0);
        for (int completion = 0; completion < 2; ++completion) queue.onMergeCompletion(5, 1, 10);
        EXPECT_EQ(runs, total);
    }
}

TEST(PopupQueueTest, ATimeTaskOfTheSameKeyIsSetBeforeTheMergeTask) {
    PopupQueue queue({.firstMergeInterval = 0});
    int merged = 0, timed = 0;
    queue.addTask({"task", true, 1, 0, false, [&] { ++merged; }});
    queue.addTimeTask({"task", true, 1, false, [&] { ++timed; }});
    // Both tasks start disabled under one key, and this call enables the timed one alone.
    queue.setTask("task", true, 0);
    for (int completion = 0; completion < 3; ++completion) queue.onMergeCompletion(1, 1, 0);
    EXPECT_EQ(merged, 0);
    EXPECT_GT(timed, 0);
}

TEST_F(Flow, TheSmallMilestoneDoesNotPayAClaimedRewardAgainAndReleasesTheAdverts) {
    makeFirstMilestone();
    claimMilestone();
    wait(3);
    const int before = diamonds();
    // Set by hand, as if a celebration were holding the adverts back.
    globals().blockInterstitialAds = true;
    ui().milestones.onMiniMilestonePop(false);
    EXPECT_EQ(diamonds(), before);
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(Flow, TheDailyRewardIsOfferedOnReturnOnlyAfterALongAbsence) {
    playFrom(gameWith({}, 1));
    wait(10);
    // The install date lies two days back in both places that keep it, so that a recent install
    // does not rule out the reward.
    globals().installDt = now() - TimeSpan::days(2);
    prefs().setDate("installDt", globals().installDt);
    for (const auto& [hoursAway, screen] : {std::pair{0, ""}, {48, "DailyRewardManager"}}) {
        globals().appBGDT = now() - TimeSpan::hours(hoursAway);
        ui().navigation.onReturnFromBG();
        EXPECT_EQ(topScreen(), screen);
    }
}

TEST_F(Flow, AGameThatEndsUnderAnOpenQuestionCanStillBeGivenUp) {
    SavedGame position = fullGame();
    // Leaves tile 0 as the one free cell. The drop fills it, and the dialog opens before the end
    // of the game is announced.
    position.blocksList[0] = 0;
    playFrom(position);
    drop(0);
    run("open ChoiceDialogSmallTwoBtns");
    waitForScreen("OOMPowerupScreen");
    back();
    tap("onBtn1Click");
    waitForScreen("GameOverScreen");
}

}  // namespace
}  // namespace solvary
