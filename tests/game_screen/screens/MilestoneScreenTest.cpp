/*
 * Exercises the milestone screen: its plain reward, the multiplier a video pays, sharing, and what
 * the screen object carries from one opening to the next. openFor() pushes it with the fixture's
 * milestone of 30 diamonds and sends the closing answer to answers, where true stands for a reward
 * multiplied by a video. claimReport() then finds the attribution report on how the reward was
 * claimed. The last test takes another route: it reaches the screen by dropping a block in a real
 * game and checks the balance itself.
 */
#include "game_screen/screens/NewMileStoneAchievedScreen.h"
#include "game_screen/screens/ScreenTest.h"
#include "platform/engine/Label.h"
#include "shell/Economy.h"

namespace solvary {
namespace {

using namespace testing;

class MilestoneScreen : public ScreenTest {
protected:
    void openFor(int exp, bool interstitial = false) {
        push(ScreenType::NewMileStoneAchievedScreen,
             NewMileStoneAchievedScreenData{exp, milestone, noteAnswer(), interstitial});
    }

    // Takes the first BOR report. Without one it returns an empty value, which equals none of the
    // expected strings, so the caller's comparison fails.
    Json claimReport() {
        for (const Report& report : reports("attribution"))
            if (report.name == "BOR") return report.values;
        return {};
    }
};

TEST_F(MilestoneScreen, AVideoPaysTheMultiplierOnTheButtonAndSparesTheInterstitial) {
    startAsRegular();
    openFor(12, true);
    EXPECT_THAT(texts(), IsSupersetOf({"WELL DONE", "NEW BLOCK UNLOCKED", "11", "12", "13", "+30"}));
    // The needle travels on while the finger comes down.
    waitUntil([this] { return shows("Claim  x5"); });
    tap("btnVideoClick");
    ASSERT_TRUE(shows("Claim  x4") || shows("Claim  x5"));
    // The needle may have moved on during the tap, so the multiplier is read back from the button:
    // x5 must pay +150 and x4 +120.
    const int multiplier = shows("Claim  x5") ? 5 : 4;
    waitForVideo();
    EXPECT_FALSE(canTap("btnVideoClick"));
    EXPECT_THAT(texts(), Contains(fmt::format("+{}", 30 * multiplier)));
    EXPECT_EQ(globals().rewardMulti, multiplier);

    // Rules out elapsed time as the reason for the missing interstitial: the skipped-video test
    // waits just as long and does get one.
    wait(600);
    tap("OnBtnBack");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(claimReport()["val"], std::to_string(30 * multiplier));
    EXPECT_EQ(claimReport()["val2"], std::to_string(multiplier));
    EXPECT_EQ(interstitialsAt("NewBlockOpen"), 0);
}

TEST_F(MilestoneScreen, TheNeedleOfAnEarlierOpeningDoesNotSpeakForTheNextOne) {
    startAtHome();
    openFor(12);
    ASSERT_TRUE(canTap("btnVideoClick"));
    back();
    wait(2);

    // The button offers the last multiplier paid until this opening's needle starts, about 0.8 s in.
    globals().rewardMulti = 5;
    ScreensManager::instance().pushScreen(ScreenType::NewMileStoneAchievedScreen,
                                          NewMileStoneAchievedScreenData{13, milestone, noteAnswer(), false});
    // Reads the button's text straight from the labels and returns an empty string when none
    // matches, so a missing label fails the comparison too.
    const auto offered = [] {
        for (const Label* label : stage().scene().findAll<NewMileStoneAchievedScreen>().at(0)->findAll<Label>())
            if (label->text().starts_with("Claim  x")) return label->text();
        return std::string();
    };
    // Fifteen looks 0.05 s apart cover 0 to 0.70 s, which ends just before the needle starts. The
    // screen is pushed directly for the same reason, as push() would wait past all of this.
    for (int step = 0; step < 15; ++step) {
        EXPECT_EQ(offered(), "Claim  x5") << "at " << step * 0.05 << " s";
        wait(0.05);
    }
}

TEST_F(MilestoneScreen, ASkippedVideoLeavesThePlainReward) {
    startAsRegular();
    run("service video skip");
    openFor(12, true);
    tap("btnVideoClick");
    waitForVideo();
    EXPECT_THAT(texts(), Contains("+30"));

    wait(600);
    back();
    wait(1);
    EXPECT_THAT(answers, ElementsAre(false));
    // A skipped video is reported as the plain claim, and the interstitial that a watched video
    // would have spared is shown.
    EXPECT_EQ(claimReport()["dis"], "claim");
    EXPECT_EQ(interstitialsAt("NewBlockOpen"), 1);
}

TEST_F(MilestoneScreen, TheScreenIsKeptForTheSceneWithWhatItLastShowedOrHid) {
    options.settings = R"({"links": {"webHost": "https://play.example"}})";
    startAtHome();
    // Asks for activity in the whole hierarchy, so a close button under a hidden parent counts as
    // hidden.
    const auto closeShown = [] {
        return stage()
            .scene()
            .findAll<NewMileStoneAchievedScreen>()
            .at(0)
            ->findAll<kit::Dialog>()
            .at(0)
            ->closeButton()
            .isActiveInHierarchy();
    };
    // Pushed without the 2.5 s wait of push(), because the close button has to be seen missing at
    // 1.5 s and present at 2.4 s.
    ScreensManager::instance().pushScreen(ScreenType::NewMileStoneAchievedScreen,
                                          NewMileStoneAchievedScreenData{20, milestone, noteAnswer(), false});
    wait(1.5);
    EXPECT_TRUE(showsArt("icons/crown"));
    EXPECT_THAT(texts(), IsSupersetOf({"21", "Next"}));
    // The close button comes with the no-thanks button; the share buttons are there from the start.
    EXPECT_FALSE(closeShown());
    EXPECT_TRUE(canTap("onBtnShareClick"));
    wait(0.9);
    EXPECT_TRUE(closeShown());
    back();
    wait(1);

    run("service video none");
    // 1000 is the last numbered block, so this opening hides the 1001 after it, and the crown as
    // well.
    openFor(1000);
    EXPECT_TRUE(closeShown()) << "once shown, the close button stays";
    EXPECT_FALSE(canTap("btnVideoClick"));
    EXPECT_FALSE(showsArt("icons/crown"));
    EXPECT_FALSE(shows("1001"));
    EXPECT_TRUE(shows("Next")) << "the place after the last block is marked all the same";
    tap("onBtnShareClick");
    EXPECT_FALSE(canTap("onBtnShareClick"));
    EXPECT_THAT(reportNames("share"),
                ElementsAre(StartsWith("https://play.example/lphmgdh9/native/infinity.html\nJust created infinity")));
    back();
    wait(1);

    // The same block as in the first opening, which showed both the crown and 21. They stay away
    // now because the opening for 1000 hid them.
    openFor(20);
    EXPECT_FALSE(showsArt("icons/crown"));
    EXPECT_FALSE(shows("21"));
    // Two answers for three openings, as the third is still on the screen.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(MilestoneScreen, SharingOnFacebookSignsInFirstAndAnIPadHasNoShareSheet) {
    options.settings = R"({"links": {"webHost": "https://play.example"}})";
    options.device.model = "iPad13,4";
    startAtHome();
    run("service facebook ada");
    openFor(12);
    EXPECT_FALSE(canTap("onBtnShareClick"));
    tap("onBtnFBShareClick");
    waitForScreen("InfoDialog");
    tap("onBtnOk");
    // The page shared on Facebook is named after the block's exp, here 12.
    EXPECT_THAT(reportNames("share"), ElementsAre("http://play.example/lphmgdh9/fb/12.html"));
}

TEST_F(MilestoneScreen, TheRewardIsPaidOnceWhateverIsPressed) {
    // Presses back every 0.1 s, up to 30 times, and stops once no screen is left. The limit keeps
    // a screen that refuses to close from hanging the test.
    const auto hammerBack = [this] {
        for (int press = 0; press < 30 && !topScreen().empty(); ++press) {
            back();
            wait(0.1);
        }
    };
    // Each case gives what is pressed before the hammering starts, and whether the video then
    // multiplies the reward.
    const struct {
        const char* name;
        Action press;
        bool multiplied;
    } cases[] = {
        {"back during the flight", [] {}, false},
        {"a claim before the video opens", [this] { tap("btnVideoClick"); }, false},
        {"the video button twice",
         [this] {
             tap("btnVideoClick");
             tap("btnVideoClick");
             waitForVideo();
         },
         true},
    };
    int exp = 7;
    for (const auto& [name, press, multiplied] : cases) {
        SCOPED_TRACE(name);
        SavedGame position = gameWith({{0, exp}, {1, exp}}, exp);
        // The best block so far is set to exp, so the block made by drop(2) is a new record and
        // opens the milestone screen.
        position.maxBlockExp = exp;
        position.winMin = exp - 4;
        position.winMax = exp;
        playFrom(position);
        // The increment does two jobs: it looks up the milestone that the drop reaches, 8 when exp
        // was 7, and it leaves exp there for the next case. The three cases therefore use the
        // milestones 8, 9 and 10.
        const int reward = Economy::instance().getMileStoneDef(++exp).value().reward;
        drop(2);
        waitForScreen("NewMileStoneAchievedScreen");
        wait(2);
        press();
        hammerBack();
        // Gives a second payment time to arrive, so that the balance check would catch it.
        wait(10);
        EXPECT_THAT(screens(), IsEmpty());
        // The needle decides the multiplier, so it is taken from the globals; without a finished
        // video the factor is 1.
        EXPECT_EQ(diamonds(), startDiamonds + reward * (multiplied ? globals().rewardMulti : 1));
        quit();
    }
}

}  // namespace

}  // namespace solvary
