/*
 * Drives the home scene through its buttons and checks what the player sees, what is reported and
 * what is stored. Each test begins at home and reaches the pause screen, the shop or a video by
 * tapping buttons by name. State is arranged and read through globals(), so a test can compare the
 * profile and settings with the texts on screen. The fixture adds two ways in: a restart with a
 * chosen saved game, and a running game that is paused.
 */
#include "foundation/records/RecordJson.h"
#include "foundation/records/SavedGame.h"
#include "foundation/state/Globals.h"
#include "platform/Files.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "shell/Economy.h"
#include "shell/pause/SoundSwitches.h"
#include "shell/ports/ProfileWriter.h"
#include "support/GameTest.h"

namespace solvary {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Home : public GameTest {
protected:
    // The profile goes through ProfileWriter before the restart, so figures a test put into
    // globals() beforehand, such as stars, come back together with the saved game.
    void restartWithSavedGame(const std::string& savedGame) {
        globals().userProfile.savedGame = savedGame;
        ProfileWriter::instance().updateUserProfile(globals().userProfile, false);
        restart();
    }

    // The 12 marks this game: exp is 12 as long as it lives, and a test that throws the game away
    // finds 1 instead.
    void pauseAGame() {
        run("pref TutorialState int 10");
        Economy::instance().generateSaveGame(12);
        tap("OnBtnPlayClick");
        wait(1);
        open("PauseScreen");
    }
};

TEST_F(Home, ShowsThePlayersFiguresAndSurvivesAnUnreadableGame) {
    startAtHome();
    EXPECT_THAT(texts(), Contains("100"));
    EXPECT_FALSE(canTap("OnBtnQuestClick"));

    // Stars are shown in full with a separator. The best score is cut to thousands and not
    // rounded: 1234567 gives "1,234K", not "1,235K".
    globals().userProfile.stars = 12'345;
    globals().userProfile.maxScore = "1234567";
    restartWithSavedGame(toJson(SavedGame{.maxBlockExp = 37}));
    EXPECT_THAT(texts(), IsSupersetOf({"12,345", "1,234K", "37"}));

    // Text that is no JSON must not stop the start: the scene shows 1 in place of the 37 and still
    // reports itself.
    restartWithSavedGame("{broken");
    wait(10);
    EXPECT_THAT(texts(), Contains("1"));
    EXPECT_THAT(reportNames("analytics"), Contains("LGE_Home"));
}

TEST_F(Home, LeavingTheHomeSceneOrTheGameCancelsEveryTweenOfTheProcess) {
    startAtHome();
    int ran = 0;
    // The tween hangs on the persistent node and not on a scene, so the end of a scene alone would
    // not explain its silence.
    const auto startOutlivingTween = [&ran] { tween::after(stage().persistent(), 3, [&ran] { ++ran; }); };
    startOutlivingTween();
    pauseAGame();
    // The first tween was started at home and the second is started in the game, so each way out
    // has one to cancel. The wait of 4 outlasts the delay of 3.
    startOutlivingTween();
    tap("OnBtnHomeClick");
    wait(4);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scene(), "Home");

    // The counterpart: with no change of scene the same tween does run, so the zero above comes
    // from leaving.
    startOutlivingTween();
    wait(4);
    EXPECT_EQ(ran, 1);
    // The stand-in services keep their own time: a video still plays to its end and pays.
    run("service video reward");
    waitUntil([this] { return canTap("onBtnVideoAdClick"); }, 60);
    tap("onBtnVideoAdClick");
    wait(8);
    EXPECT_EQ(globals().userProfile.stars, 120);
}

TEST_F(Home, TheShopIsReportedAndOnlyAWatchedVideoPays) {
    startAtHome();
    tap("onBtnShopDiaClick");
    waitForScreen("ShopManager");
    EXPECT_THAT(reportNames("attribution"), Contains("Home_Shop_Click"));
    back();

    // The rounds share one profile, so their order matters: the skipped video leaves the first 100
    // untouched, and the rewarded one adds 20 to reach 120.
    for (const auto& [ending, diamonds] : {std::pair{"skip", 100}, {"reward", 120}}) {
        run(std::string("service video ") + ending);
        waitUntil([this] { return canTap("onBtnVideoAdClick"); }, 60);
        tap("onBtnVideoAdClick");
        wait(8);
        EXPECT_EQ(globals().userProfile.stars, diamonds) << ending;
    }
    EXPECT_TRUE(shows("+20 Diamonds Rewarded!"));
    tap("onBtnOk");
    EXPECT_THAT(texts(), Contains("120"));
}

TEST_F(Home, PauseSwitchesHoldAcrossARestartAndSharingHasACooldown) {
    startAtHome();
    open("PauseScreen");
    for (const char* button : {"onBtnSoundClick", "onBtnMusicClick", "onBtnVibrationClick", "onBtnShareClick"})
        tap(button);
    // Checked right after the tap, while the button still rests; two seconds later it works again.
    EXPECT_FALSE(canTap("onBtnShareClick"));
    EXPECT_EQ(reports("share").size(), 1u);
    EXPECT_TRUE(files::exists(dataPath("shareImage.jpg")));
    wait(2);
    EXPECT_TRUE(canTap("onBtnShareClick"));

    restart();
    // One tap on each switch leaves sound and vibration off but music on, so the three do not
    // start alike.
    EXPECT_FALSE(globals().gameSettings.sounds);
    EXPECT_TRUE(globals().gameSettings.music);
    EXPECT_FALSE(globals().gameSettings.vibrate);
}

TEST_F(Home, APauseSwitchShowsWhatTheSettingsScreenChanged) {
    startAtHome();
    pauseAGame();
    // Looks the button up anew at each call. It relies on the sound button being the first
    // ExButton under the first SoundSwitches, and at(0) throws if there is none.
    const auto soundIcon = [] {
        auto* switches = stage().scene().findAll<SoundSwitches>().at(0);
        return *switches->findAll<kit::ExButton>().at(0)->icon().sprite().name();
    };
    EXPECT_EQ(soundIcon(), "icons/sound_on");
    // The settings open over the pause screen, which stays on the stack and must pick up the
    // change when it is uncovered.
    tap("onBtnSettingsClick");
    waitForScreen("Settings");
    tap("onSettingsItemClick:Sound_Effects");
    back();
    wait(1);
    EXPECT_EQ(soundIcon(), "icons/sound_off");
}

TEST_F(Home, RestartThrowsTheGameAwayOnlyAfterYes) {
    startAtHome();
    pauseAGame();
    tap("onBtnRestartClick");
    // The second button declines and leaves exp at 12; the first one, below, confirms, and a fresh
    // game begins with exp 1.
    tap("onBtn2Click");
    EXPECT_EQ(globals().userProfile.exp, 12);
    tap("onBtnRestartClick");
    tap("onBtn1Click");
    wait(1);
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(globals().userProfile.exp, 1);
    EXPECT_THAT(reportNames("analytics"), Contains("Game_Reset"));
}

}  // namespace
}  // namespace solvary
