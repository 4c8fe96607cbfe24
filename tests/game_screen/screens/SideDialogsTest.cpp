/*
 * Covers the smaller dialogs: the next goal, the small milestone that can be doubled, the share
 * reward and the picture shared on an elimination. The milestone dialogs are pushed with a record
 * holding noteAnswer(), so answers lists in order what each closing said, true for a multiplied or
 * doubled reward. These tests run from the home screen, not from a game, and some results depend
 * on that: a block stays blank, and the reward is counted up in a separate collection screen.
 */
#include "foundation/state/UIGlobals.h"
#include "foundation/widgets/BlockDummy.h"
#include "game_screen/screens/MiniMilestoneScreen.h"
#include "game_screen/screens/NextGoalScreen.h"
#include "game_screen/screens/ScreenTest.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvary {
namespace {

using namespace testing;
using SideDialogs = ScreenTest;

TEST_F(SideDialogs, TheNextGoalIsNamedAndAVideoMultipliesTheReward) {
    startAtHome();
    // The goal is named by its power of two, so 12 reads 4096. After 999 infinity comes next, and
    // after 1000 there is no goal, which the null pointer stands for.
    const struct {
        int reached, next;
        const char* goal;
    } cases[] = {{11, 12, "Next goal 4096 block!"}, {999, -1, "Next goal ∞ block!"}, {1000, -1, nullptr}};
    for (const auto& [reached, next, goal] : cases) {
        push(ScreenType::NextGoalScreen, NextGoalScreenData{reached, next, milestone, noteAnswer()});
        // Without a goal the check turns round: not even the words "Next goal" may appear.
        EXPECT_EQ(shows(goal ? goal : "Next goal"), goal != nullptr);
        if (reached == 999) {
            tap("btnVideoClick");
            waitForVideo();
            // The video triples the reward here, 3 x 30 = 90.
            EXPECT_THAT(texts(), Contains("+90"));
        }
        tap("OnBtnBack");
        wait(2);
    }
    EXPECT_THAT(answers, ElementsAre(false, true, false));
}

TEST_F(SideDialogs, LargeRewardsAndCostsReadInPlainDigits) {
    startAsRegular();
    // Amounts of a thousand and more, where a shortened form or a thousands separator would show.
    const MilestoneDef large{.reward = 1000, .duCost = 1500, .offerMsg = "WELL DONE"};
    push(ScreenType::NewMileStoneAchievedScreen, NewMileStoneAchievedScreenData{12, large, noteAnswer()});
    EXPECT_TRUE(shows("+1000"));
    push(ScreenType::NextGoalScreen, NextGoalScreenData{12, 13, large, noteAnswer()});
    EXPECT_TRUE(shows("+1000"));
    push(ScreenType::MiniMilestoneScreen, MiniMilestoneScreenData{12, large, noteAnswer()});
    EXPECT_TRUE(shows("1500"));
}

TEST_F(SideDialogs, OutsideTheGameTheNextGoalsDiamondsCountUpInItsOwnCounter) {
    startAtHome();
    const std::string balance = std::to_string(diamonds());
    push(ScreenType::NextGoalScreen, NextGoalScreenData{12, 13, milestone, noteAnswer()});
    tap("OnBtnBack");
    waitForScreen("DiamondsColletionScreen");
    wait(1.5);
    // Checked 1.5 s into the collection screen: the old balance is still shown somewhere, and the
    // total with the 30 added is not.
    EXPECT_THAT(texts(), Contains(balance));
    EXPECT_THAT(texts(), Not(Contains(std::to_string(diamonds() + milestone.reward))));
    waitUntil([this] { return !answers.empty(); });
    // The dialog only answers its callback; the balance itself is unchanged when the answer
    // arrives.
    EXPECT_EQ(diamonds(), std::stoi(balance));
}

TEST_F(SideDialogs, TheNextGoalsBlocksFanOutToWhereTheyStood) {
    startAtHome();
    open("NextGoalScreen");
    auto& screen = *ScreensManager::instance().findAll<NextGoalScreen>().at(0);
    const Node& goal = *screen.findAll<BlockDummy>().back();
    // Has to be read before initBlockAnim(), which moves the block to the left. startBlockAnim()
    // must then bring it back to this very place at full scale within a second.
    const float home = goal.position().x;
    screen.initBlockAnim();
    EXPECT_LT(goal.position().x, home);
    screen.startBlockAnim();
    wait(1);
    EXPECT_FLOAT_EQ(goal.position().x, home);
    EXPECT_FLOAT_EQ(goal.scale().x, 1);
}

TEST_F(SideDialogs, OnlyTheFirstFinishedShareIsRewarded) {
    startAtHome();
    const int before = diamonds();
    open("GameShareDialog");
    tap("onBtnShare");
    back();
    wait(2);
    // A share that is left halfway pays nothing and does not use up the reward, so the first pass
    // of the loop below can still earn it.
    EXPECT_LT(prefs().getInt("RewardShareDone"), 100);
    EXPECT_EQ(diamonds(), before);

    // The first pass earns the reward and the second only invites to share. Both expect the same
    // balance, which shows that the second paid nothing.
    for (const char* invitation : {"Share & Get", "Share with friends and family."}) {
        // Leaves only this opening's reports, so that ElementsAre proves that two taps make one
        // share.
        forgetReports();
        open("GameShareDialog");
        EXPECT_TRUE(shows(invitation));
        tap("onBtnShare");
        tap("onBtnShare");
        wait(3);
        EXPECT_THAT(reportNames("share"), ElementsAre(StartsWith("Checkout my New High Score.\n")));
        EXPECT_THAT(screens(), IsEmpty());
        EXPECT_EQ(diamonds(), before + globals().gameEconmy.rewardShare.hints);
    }
}

TEST_F(SideDialogs, QuittingWhileTheShareRewardFliesLosesNothing) {
    startAtHome();
    const int expected = diamonds() + globals().gameEconmy.rewardShare.hints;
    open("GameShareDialog");
    tap("onBtnShare");
    waitUntil([this] { return topScreen() == "DiamondsColletionScreen"; });
    // Restarts in the middle of the flight, so the reward has to be stored by then and not when
    // the animation ends.
    restart();
    EXPECT_EQ(diamonds(), expected);
}

TEST_F(SideDialogs, DoublingNeedsTheDiamondsAndRefusingShowsAnInterstitial) {
    startAsRegular();
    const MiniMilestoneScreenData record{10, milestone, noteAnswer()};
    // Exactly the cost is enough: this tap doubles the reward and does not lead to the shop.
    globals().userProfile.stars = milestone.duCost;
    push(ScreenType::MiniMilestoneScreen, record);
    EXPECT_TRUE(shows("1024 Created again!\nDouble it?"));
    tap("onBtnDouble");
    EXPECT_EQ(interstitialsAt("NewBlockOpen"), 0);

    // Puts the balance below the cost, so the tap leads to the shop and leaves the dialog open
    // beneath it. Closing it afterwards counts as a refusal.
    --globals().userProfile.stars;
    push(ScreenType::MiniMilestoneScreen, record);
    tap("onBtnDouble");
    waitForScreen("ShopManager");
    back();
    wait(1);
    tap("OnBtnBack");
    wait(1);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(interstitialsAt("NewBlockOpen"), 1);
}

TEST_F(SideDialogs, OnlyTheSmallMilestoneNudgesWithVibrationOffAndItsBlockNeedsTheGame) {
    startAtHome();
    globals().gameSettings.vibrate = false;
    // Has to come before the small milestone: lastVibration keeps the latest kind, so the check
    // for None would fail after it.
    push(ScreenType::NextGoalScreen, NextGoalScreenData{11, 12, milestone, noteAnswer()});
    EXPECT_EQ(platform().device.lastVibration, HapticKind::None);
    tap("OnBtnBack");
    wait(2);

    push(ScreenType::MiniMilestoneScreen, MiniMilestoneScreenData{10, milestone, noteAnswer()});
    EXPECT_EQ(platform().device.lastVibration, uiGlobals().hapticType);
    auto* screen = stage().scene().findAll<MiniMilestoneScreen>().at(0);
    EXPECT_NE(screen->findAll<BlockDummy>().at(0)->ValueExp, 10) << "outside the game the block stays blank";
}

TEST_F(SideDialogs, TheEliminationDialogSharesAPictureOfTheNewBlock) {
    options.size = {270, 480};
    startAtHome();
    push(ScreenType::TileEliminationScreen, TileEliminationScreenData{2, 8});
    // Its blocks are the board's, which the home scene has not: it shares the block as it stands.
    EXPECT_FALSE(shows("8"));
    tap("onBtnShareNewBlockImageClick");
    // Fails right here when no share was reported, since at(0) throws on an empty list.
    const std::string path = reports("share").at(0).values["path"];
    EXPECT_THAT(path, EndsWith("_1.jpg"));
    EXPECT_TRUE(files::exists(path));
}

}  // namespace

}  // namespace solvary
