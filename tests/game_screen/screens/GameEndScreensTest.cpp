/*
 * Plays the end of a game: the out-of-moves offer first, then the game-over screen. The offer
 * tests open their screen through offer(), whose callback appends each answer to choices, so one
 * assertion can check a whole sequence of them. The game-over tests get there by playing out a
 * full board or by pushing the screen with a record. Stars, the saved game and the noOfLifes
 * preference are shared state that outlives a single opening, so the tests set or reset them
 * between steps.
 */
#include "game_screen/screens/OOMPowerupScreen.h"
#include "game_screen/screens/ScreenTest.h"
#include "platform/Preferences.h"
#include "shell/Economy.h"

namespace solvary {
namespace {

using namespace testing;

class OutOfMovesOffer : public ScreenTest {
protected:
    void offer() {
        push(ScreenType::OOMPowerupScreen,
             OOMPowerupScreenData{[this](int type, int cost) { choices.emplace_back(type, cost); }});
    }

    std::vector<std::pair<int, int>> choices;
};

TEST_F(OutOfMovesOffer, TheFreeReviveIsOfferedOncePerGameEvenWhenDeclined) {
    startAtHome();
    // Sets the balance to exactly the price, so the purchase in the second offer is just
    // affordable.
    const int price = globals().userProfile.stars = globals().gameEconmy.costPUOOM;
    offer();
    EXPECT_TRUE(canTap("onBtnReviveRVClick"));
    back();

    offer();
    EXPECT_FALSE(canTap("onBtnReviveRVClick"));
    tap("onBtnPowerupClick");

    // Dropping the saved game starts the once-per-game count afresh, which brings the free revive
    // back for the third offer.
    Economy::instance().deleteSavedGame();
    offer();
    tap("onBtnReviveRVClick");
    waitForVideo();
    // Declining answers type 0 with the price, paying answers 800 with the price, and the video
    // answers 800 at cost 0.
    EXPECT_THAT(choices, ElementsAre(Pair(0, price), Pair(800, price), Pair(800, 0)));
}

TEST_F(OutOfMovesOffer, WithoutDiamondsOrAVideoItStaysOpenAndKeepsTheRevive) {
    startAtHome();
    run("service video none");
    globals().userProfile.stars = globals().gameEconmy.costPUOOM - 1;
    offer();
    EXPECT_EQ(prefs().getInt("noOfLifes", 1), 1);
    run("service video reward");
    // The purchase tap that follows needs the offer to be still open after this minute.
    wait(60);
    tap("onBtnPowerupClick");
    waitForScreen("ShopManager");
    // Changed while the shop covers the offer, so finding 777 afterwards shows that the balance is
    // refreshed on return.
    globals().userProfile.stars = 777;
    back();
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("OOMPowerupScreen"));
    EXPECT_THAT(texts(), Contains("777"));
    EXPECT_THAT(choices, IsEmpty());
}

TEST_F(OutOfMovesOffer, AVideoCanEarnDiamondsWithoutClosingIt) {
    startAtHome();
    offer();
    const int before = diamonds();
    stage().scene().findAll<OOMPowerupScreen>().at(0)->onBtnVideoAdClick();
    waitForVideo();
    EXPECT_GT(diamonds(), before);
    EXPECT_THAT(screens(), ElementsAre("OOMPowerupScreen", "InfoDialog"));
}

using GameOver = ScreenTest;

TEST_F(GameOver, DiscardsTheGameShowsTheBoardUnderAFingerAndStartsAnother) {
    playFrom(fullGame());
    waitForScreen("OOMPowerupScreen");
    back();
    wait(1);
    back();
    waitForScreen("GameOverScreen");
    wait(2);
    EXPECT_THAT(globals().userProfile.savedGame, Not(HasSubstr("blocksList")));

    run("down 540 200");
    EXPECT_FALSE(shows("GAME OVER"));
    run("up");
    EXPECT_TRUE(shows("GAME OVER"));

    tap("onBtnPlay");
    wait(3);
    EXPECT_THAT(screens(), IsEmpty());
    // A board with fewer than ten blocks must be a new one, since the test began with a full one.
    EXPECT_LT(blocks().size(), 10u);
}

TEST_F(GameOver, TheInterstitialWaitsForThePanelToLand) {
    startAsRegular();
    // Pushed directly because push() waits 2.5 s, which would run past both moments checked here,
    // 0.9 s and 1.4 s.
    ScreensManager::instance().pushScreen(ScreenType::GameOverScreen, GameOverScreenData{.score = 1'234'567});
    wait(0.9);
    // The score is cut to thousands, not rounded: 1,234,567 reads 1,234K and not 1,235K.
    EXPECT_THAT(texts(), Contains("1,234K"));
    EXPECT_EQ(interstitialsAt("GameOver"), 0);
    wait(0.5);
    EXPECT_EQ(interstitialsAt("GameOver"), 1);
}

TEST_F(GameOver, TheContinueOfferKeepsTheGameForAVideoAndEndsItWhenTimeRunsOut) {
    startAtHome();
    globals().doContinueGameOnRV = true;
    Economy::instance().generateSaveGame(12);
    const std::string saved = globals().userProfile.savedGame;
    int continued = 0;
    const GameOverScreenData record{.onPop = [&] { ++continued; }};

    push(ScreenType::GameOverScreen, record);
    tap("onBtnVideoClick");
    waitForVideo();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(prefs().getInt("noOfLifes"), 2);
    EXPECT_EQ(globals().userProfile.savedGame, saved);

    // Undoes the count that the video raised, so the second opening makes the offer again.
    run("pref noOfLifes int 1");
    wait(10);
    push(ScreenType::GameOverScreen, record);
    EXPECT_TRUE(shows("CONTINUE?"));
    // With the wait inside push() this makes 7.5 s, after which the offer has lapsed: onPop has
    // not run again and the saved game is no longer the old one.
    wait(5);
    EXPECT_TRUE(canTap("onBtnPlay"));
    EXPECT_EQ(continued, 1);
    EXPECT_NE(globals().userProfile.savedGame, saved);
}

}  // namespace

}  // namespace solvary
