/*
 * Drives the rewarded video screen and the advert break through a simulated game, checking what
 * the player sees, hears and is paid. The tests choose how the local mediation ends a video, let
 * simulated time pass, then read back screens, settings, diamonds and reports. Callbacks handed to
 * the screens append to a vector, so a missing, repeated or misplaced answer shows up as a wrong
 * sequence.
 */
#include "foundation/state/Globals.h"
#include "platform/engine/Stage.h"
#include "services/ServicesTest.h"
#include "services/screens/NotificationRewardScreen.h"
#include "services/screens/VideoAd.h"
#include "shell/ports/Adverts.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoAdTest : public ServicesTest {
protected:
    void SetUp() override {
        start();
        // The stored setting is written before the home screen starts, so the tests begin with
        // music on both in the preferences and in the live settings.
        prefs().setInt("music", 1);
        startAtHome();
        wait(3);
    }

    void askForVideo() {
        solvary::screens().pushScreen(ScreenType::VideoAd,
                                      VideoAdData{[this](bool paid) { answers.push_back(paid); }, "Shop"});
    }

    static bool& music() { return globals().gameSettings.music; }

    std::vector<bool> answers;
};

// The modes share one running game, so diamonds carry over from one to the next. The paying mode
// has to stay last: the four before it expect the balance still to be 100, and only then does it
// rise to 120.
TEST_F(VideoAdTest, OnlyAVideoWatchedToItsEndPaysAndNoScreenIsLeftBehind) {
    for (const std::string mode : {"skip", "fail", "none", "closed", "reward"}) {
        SCOPED_TRACE(mode);
        // "closed" is no outcome of the mediation. It is a video that would have paid, cut short
        // below by tapping its close button.
        run("service video " + (mode == "closed" ? "reward" : mode));
        waitUntil([this] { return canTap("onBtnVideoAdClick"); });
        run("tap onBtnVideoAdClick");
        wait(4);
        if (mode == "closed") tap("closeAdvert");
        wait(8);

        if (mode == "fail" || mode == "none") {
            EXPECT_THAT(screens(), ElementsAre("InfoDialog"));
            EXPECT_TRUE(shows("Video is unavailable at the moment."));
        }
        if (topScreen() == "InfoDialog") tap("onBtnOk");
        wait(3);
        EXPECT_THAT(screens(), IsEmpty());
        EXPECT_EQ(state()["diamonds"], mode == "reward" ? 120 : 100);
    }
}

TEST_F(VideoAdTest, HoweverItEndsTheMusicIsAsThePlayerHadIt) {
    for (const bool wanted : {true, false}) {
        // Both the stored and the live setting are changed, because the music state is read back
        // from the settings after a video and a mismatch would hide which one was restored.
        prefs().setInt("music", wanted);
        music() = wanted;
        for (const std::string mode : {"reward", "skip", "fail"}) {
            run("service video " + mode);
            wait(3);
            askForVideo();
            wait(1);
            // A failed video never takes over the sound, so silence is expected only in the two
            // modes that play.
            if (mode != "fail") {
                EXPECT_FALSE(music());
            }
            waitUntil([] { return !solvary::screens().isOpen(ScreenType::VideoAd); });
            // After a video closed early, the sound service reads the settings back.
            wait(3);
            EXPECT_EQ(music(), wanted) << mode;
        }
        // The last mode, "fail", ends in an error dialog, which is dismissed before the next
        // round.
        back();
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false, true, false, false));
}

TEST_F(VideoAdTest, CancellingAtOnceNeitherStartsTheVideoNorStopsTheMusic) {
    askForVideo();
    wait(0.2);
    back();
    // The wait is expected to run out: for ten seconds neither condition may come true, which
    // proves that no video starts later on its own.
    EXPECT_FALSE(game().waitUntil([this] { return !music() || !screens().empty(); }, 10));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(sent("attribution", "RV_Shop"), IsEmpty());
}

// The video needs 9 seconds to start, by which time the screen has given up and shows its error.
// When it does start, the dialog goes. Played through, it still counts in rvShow, but the caller
// keeps the single false it was given.
TEST_F(VideoAdTest, AVideoThatStartsTooLateTakesTheErrorAwayAndAnswersNobody) {
    mediation().startDelay = 9;
    askForVideo();
    wait(9);
    EXPECT_THAT(screens(), ElementsAre("InfoDialog"));
    EXPECT_TRUE(music());
    wait(1);
    EXPECT_THAT(screens(), IsEmpty());
    wait(6);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(globals().userSession.rvShow, 1);
}

TEST_F(VideoAdTest, BothOffersCanBeGivenTheirAnswerFromOutside) {
    askForVideo();
    stage().scene().findAll<VideoAd>().at(0)->testCase(Constants::Success);
    wait(2);
    EXPECT_THAT(answers, ElementsAre(true));

    for (const bool isAllowed : {false, true}) {
        const int before = diamonds();
        open("NotificationRewardScreen");
        auto& offer = *stage().scene().findAll<NotificationRewardScreen>().at(0);
        isAllowed ? offer.onNotificationAllow() : offer.onNotificationDenied();
        // Allowing leaves something open that the back key must close, while a denial closes the
        // offer by itself.
        if (isAllowed) back();
        wait(1);
        EXPECT_EQ(diamonds() > before, isAllowed);
        EXPECT_THAT(screens(), IsEmpty());
    }
}

class AdBreakTest : public ServicesTest {
protected:
    void SetUp() override { startAtHome(); }

    /// Early days always bring a sum; late ones only every fourth day.
    void openBreak(bool withSum) {
        prefs().setInt("TableDays", withSum ? 1 : 221);
        events.clear();
        // Builds a callback that records its name. The pointer is copied into the inner lambda and
        // refers to a string literal, so it stays valid until the screen calls it.
        const auto note = [this](const char* event) { return [this, event] { events.emplace_back(event); }; };
        solvary::screens().pushScreen(ScreenType::AdBreakScreen, AdBreakScreenData{note("advert"), note("over")});
    }

    std::vector<std::string> events;
};

TEST_F(AdBreakTest, ASumDelaysTheAdvertAndTheEnd) {
    // Times are seconds after opening. With a sum, the checks fall at 3.0 (nothing yet), 4.3
    // (advert only) and 4.5 (both); without one, at 0.9, 3.3 and 3.5.
    for (const auto& [withSum, advert, end] : {std::tuple{true, 3.1, 4.4}, {false, 1.0, 3.4}}) {
        openBreak(withSum);
        wait(advert - 0.1);
        EXPECT_THAT(events, IsEmpty());
        EXPECT_TRUE(shows("+1"));
        ASSERT_EQ(shows("×"), withSum);
        if (withSum) {
            const auto shown = texts();
            const auto times = std::ranges::find(shown, "×");
            // Counting from the sign, index 1 is the second factor and index 3 the result, so 7
            // after the sign needs 133. The assertion above ensures that the sign was found.
            EXPECT_EQ(std::stoi(times[3]), 19 * std::stoi(times[1]));
        }
        wait(end - advert);
        EXPECT_THAT(events, ElementsAre("advert"));
        wait(0.2);
        EXPECT_THAT(events, ElementsAre("advert", "over"));
        EXPECT_THAT(screens(), IsEmpty());
    }
}

TEST_F(AdBreakTest, TheAdvertsCloseEndsTheBreakOnceAndTheBackKeyForfeitsIt) {
    // Longer than the 340 seconds that the pacing tests require before an AdBreak interstitial.
    wait(345);
    openBreak(false);
    wait(1.1);
    Adverts::instance().showInterstitial("AdBreak");
    tap("closeAdvert");
    wait(0.2);
    EXPECT_THAT(screens(), IsEmpty());
    // Runs past the 3.4 seconds at which the break would have ended by itself, to show that its
    // timer does not report "over" a second time.
    wait(5);
    EXPECT_THAT(events, ElementsAre("advert", "over"));

    openBreak(false);
    back();
    wait(5);
    EXPECT_THAT(events, IsEmpty());
}

// Both rounds must pay one diamond, but only the one with 15 minutes played reloads the scene
// afterwards. The reward therefore has to survive the reload.
TEST_F(AdBreakTest, TheGameWaitsInSilenceUnderTheAdvertAndPaysEvenWhenTheSceneIsThenReloaded) {
    holdHousePopupsBack();
    for (const int minutesPlayed : {6, 15}) {
        SCOPED_TRACE(minutesPlayed);
        playFrom(gameWith({{0, 1}, {1, 1}, {3, 1}, {4, 1}, {43, 7}}, 1));
        // Lowered so that the single drop below is enough to bring a break.
        globals().adBreakMinMergeCount = 1;
        prefs().setInt("FirstPushDone", 100);
        wait(12);
        platform().clock.advance(TimeSpan::minutes(minutesPlayed));
        wait(10);
        forgetReports();
        drop(2);
        waitUntil([this] { return canTap("closeAdvert"); });

        const int before = diamonds();
        const double stoppedAt = stage().time();
        wait(4);
        // Simulated waiting goes on while the stage clock stands still, so the game is truly
        // paused under the advert.
        EXPECT_EQ(stage().time(), stoppedAt);
        EXPECT_TRUE(platform().audio.isMusicMuted);
        EXPECT_THAT(screens(), ElementsAre("AdBreakScreen"));

        wait(4);
        EXPECT_FALSE(platform().audio.isMusicMuted);
        EXPECT_THAT(screens(), IsEmpty());
        EXPECT_EQ(diamonds(), before + 1);
        EXPECT_EQ(sent("attribution", "SceneReload").empty(), minutesPlayed == 6);
        restart();
    }
}

}  // namespace
}  // namespace solvary
