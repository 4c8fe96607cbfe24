/*
 * Follows the daily reward from its dialog to the balance: the streak, the single payment a day,
 * the doubling by a video, and the flights that count diamonds up on a label. claim() does a whole
 * round and returns the gain, so a test can read as a row of amounts. Time is moved with
 * restart(), wait() and options.now, and the day a claim falls on decides what it pays. The last
 * two tests also push screens with records of their own, to check how the numbers are written.
 */
#include "MetaTest.h"
#include "platform/Clock.h"
#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"
#include "shell/Economy.h"

namespace solvary {
namespace {

constexpr double day = 24 * 60 * 60;

class DailyRewardTest : public MetaTest {
protected:
    // The dialog may already be on top after a start, and then the home button must not be tapped.
    void openReward() {
        if (topScreen() != "DailyRewardManager") tap("OnBtnDailyDRClick");
        waitForScreen("DailyRewardManager");
    }

    /// What the button pays.
    int claim(const std::string& button = "onBtnClaimClick") {
        openReward();
        const int before = diamonds();
        tap(button);
        // Waits until home is reached, so that the label compared next has caught up with the
        // balance.
        waitForHome();
        EXPECT_THAT(texts(), testing::Contains(std::to_string(diamonds())));
        return diamonds() - before;
    }
};

TEST_F(DailyRewardTest, TheStreakGrowsForFiveDaysAndRestartsAfterAMissedOne) {
    startAtHome();
    // The reward grows by 5 a day from 10 and stays at 30 from the fifth day on.
    for (const int expected : {10, 15, 20, 25, 30, 30}) {
        EXPECT_EQ(claim(), expected);
        restart(day);
    }
    // The loop has already moved on one day after the last claim, so this second day leaves one
    // without a claim and the streak falls back to 10.
    restart(day);
    EXPECT_EQ(claim(), 10);
}

TEST_F(DailyRewardTest, AStoredDayOutsideTheStreakIsBroughtIntoRange) {
    startWithClearHome();
    for (const auto& [stored, expected] : {std::pair{"99", 30}, {"-3", 10}}) {
        // Yesterday as the last claim keeps the streak alive, so the amount depends on the stored
        // day alone. It also makes the second pass payable, although the first has just claimed
        // today's reward.
        run("pref lastDailyRewardGotDTKey text " + (now() - TimeSpan::days(1)).toSerial());
        run(std::string("pref currentDailyRewardKey int ") + stored);
        EXPECT_EQ(claim(), expected);
    }
}

TEST_F(DailyRewardTest, ADayIsPaidOnceAndTheCountdownEndsAtMidnight) {
    // One minute before midnight, so the countdown reads 00:00 and some seconds, and waiting 60 s
    // reaches the next day.
    options.now = DateTime::of({2026, 3, 2, 23, 59});
    startWithClearHome();
    openReward();
    tap("onBtnClaimClick");
    back();  // Cuts the diamonds' flight short, which uncovers the dialog for a moment.
    EXPECT_FALSE(canTap("onBtnClaimClick") || canTap("onBtnClaim2xClick"));
    waitForHome();

    openReward();
    EXPECT_FALSE(canTap("onBtnClaimClick"));
    EXPECT_TRUE(shows("00:00:"));
    wait(60);
    EXPECT_EQ(claim(), 15);
    // The starting 100 plus 10 for the first day and 15 for the second.
    EXPECT_EQ(diamonds(), 125);
}

TEST_F(DailyRewardTest, OnlyAVideoWatchedToItsEndDoublesTheReward) {
    startWithClearHome();
    openReward();
    run("service video skip");
    tap("onBtnClaim2xClick");
    wait(15);
    EXPECT_EQ(diamonds(), 100);

    run("service video reward");
    EXPECT_EQ(claim("onBtnClaim2xClick"), 20);
    EXPECT_THAT(reportNames("attribution"), testing::Contains("DR"));
    // The streak stands at 1 after one paid claim, so the skipped video did not advance it.
    EXPECT_EQ(run("pref currentDailyRewardKey")["value"], 1);
}

TEST_F(DailyRewardTest, BothFlightsCountUpInSeventhsAndCloseThemselves) {
    startWithClearHome();
    auto& label = stage().scene().add<Label>();
    int closings = 0;
    const Action onPop = [&] { ++closings; };

    // Seven steps of 10 take the label from 100 to 170 by 1.3 s. The second kind of flight stands
    // at 100 + 6 x 10 = 160 at the same moment.
    solvary::screens().pushScreen(ScreenType::DiamondsColletionScreen,
                                  DiamondsColletionScreenData{.coinText = label, .coinsAdded = 70, .onPop = onPop});
    wait(1.3);
    EXPECT_EQ(label.text(), "170");
    solvary::screens().pushScreen(ScreenType::DiamondsAnimScreen,
                                  DiamondsAnimScreenData{.targetText = label, .coinsAdded = 70, .onPop = onPop});
    wait(1.3);
    EXPECT_EQ(label.text(), "160");
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(topScreen(), "");
    // The flights only write to the label; the balance is still the starting 100.
    EXPECT_EQ(diamonds(), 100);
}

TEST_F(DailyRewardTest, TheBalanceIsAPlainIntegerOnTheMetaScreensAndWhileCounting) {
    startWithClearHome();
    // Tops the balance up to exactly 9876543, whatever it was, as a number this long would show
    // any separators.
    Economy::instance().giveCurrency(9'876'543 - diamonds());
    const std::pair<ScreenType, std::any> screens[] = {
        {ScreenType::DailyQuestScreen, DailyQuestScreenData{}},
        {ScreenType::DailyRewardManager, DailyRewardData{.isAnimOff = true}},
        {ScreenType::DoubleUpScreen, DoubleUpScreenData{.blockExp = 5, .milestoneObj = {.duCost = 120}}},
        {ScreenType::BlockSelectionScreen, BlockSelectionScreenData{.blocksExp = {1, 30}, .blocksCost = {0, 2500}}},
    };
    for (const auto& [type, data] : screens) {
        push(type, data);
        EXPECT_TRUE(shows("9876543")) << nameOf(type);
        EXPECT_FALSE(shows("9,876,543")) << nameOf(type);
        while (!topScreen().empty()) back();
    }
    // Opened a second time to check that the block's cost, like the balance, is written in plain
    // digits.
    push(ScreenType::BlockSelectionScreen, BlockSelectionScreenData{.blocksExp = {1, 30}, .blocksCost = {0, 2500}});
    EXPECT_TRUE(shows("2500"));
    while (!topScreen().empty()) back();

    auto& label = stage().scene().add<Label>();
    solvary::screens().pushScreen(ScreenType::DiamondsColletionScreen,
                                  DiamondsColletionScreenData{.coinText = label, .coinsAdded = 700});
    wait(1.3);
    // 9876543 + 700, again without separators.
    EXPECT_EQ(label.text(), "9877243");
}

}  // namespace
}  // namespace solvary
