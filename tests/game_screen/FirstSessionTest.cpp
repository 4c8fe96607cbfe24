/*
 * Plays one continuous session from the tutorial to the start of a second game, with bots making
 * the ordinary moves and the test pressing the buttons in between. The careful bot plays until the
 * first milestone, each power-up is then paid for with diamonds earned from videos, and the
 * careless bot fills the board twice, once to be revived and once to lose. Board, balance and
 * reports carry over from stage to stage, so the stages depend on their order.
 */
#include <set>

#include "GameSceneTest.h"
#include "drive/Bot.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {
namespace {

using testing::IsSupersetOf;

class FirstSession : public GameSceneTest {
protected:
    void earn(int wanted) {
        while (diamonds() < wanted) {
            waitUntil([this] { return canTap("onBtnVideoAdClick"); });
            tap("onBtnVideoAdClick");
            waitForScreen("InfoDialog");
            tap("onBtnOk");
        }
    }

    void giveUpAndPlayAgain() {
        waitForScreen("OOMPowerupScreen");
        back();
        tap("onBtn1Click");
        waitForScreen("GameOverScreen");
        // Long enough for an interstitial.
        wait(8);
        tap("onBtnPlay");
        wait(1);
        while (!screens().empty()) {
            back();
            wait(1);
        }
        tap("onStartScreenTap");
        wait(1);
    }

    /// Uses the power-up on that many blocks, and expects it to cost its price.
    void use(const std::string& button, int price, int targets) {
        SCOPED_TRACE(button);
        earn(price);
        const int before = diamonds();
        tap(button);
        wait(1);
        // One tile for each value: swapping equal blocks changes nothing, and is free.
        std::map<int, int> tileWith;
        // Later tiles overwrite earlier ones of the same value, and the map is sorted, so the
        // targets are the lowest values. The board must hold at least as many different values as
        // there are targets.
        for (const auto& [tile, exp] : blocks()) tileWith[exp] = tile;
        auto target = tileWith.begin();
        for (int i = 0; i < targets; ++i) {
            tapTile(target++->second);
            wait(0.5);
        }
        waitUntil([&] { return diamonds() != before; });
        EXPECT_EQ(diamonds(), before - price);
    }
};

TEST_F(FirstSession, GoesFromTheTutorialThroughEveryPowerUpAndTheMissileIntoANewGame) {
    std::set<std::string> seen;
    beginTutorial();
    passTutorial();

    Bot careful(game(), Bot::Style::Careful);
    // The hook writes to a local set, so it is taken off again before the test ends.
    game().afterFrame = [&] {
        for (const Screen* screen : solvary::screens().openScreens()) seen.emplace(nameOf(screen->type()));
    };
    const int firstDiamonds = diamonds();
    // Like a newcomer, the bot may lose a game or two on the way.
    for (int move = 0; move < 2000 && core().progression.window.winMin == 1; ++move) {
        if (careful.play(1) == 0) giveUpAndPlayAgain();
    }
    ASSERT_TRUE(careful.settle());
    EXPECT_THAT(seen, IsSupersetOf({"NewMileStoneAchievedScreen", "NewBlockUnlockScreen"}));
    EXPECT_GT(diamonds(), firstDiamonds);
    for (const auto& [tile, exp] : blocks()) EXPECT_GE(exp, state()["winMin"]);

    const GameEconmy prices = globals().gameEconmy;
    for (const auto& [button, price, targets] : {std::tuple{"onBtnPowerUpSwap", prices.costPUSwap, 2},
                                                 {"onBtnPowerUpDestroy", prices.costPUHammer, 1},
                                                 {"onBtnPowerUpBomb", prices.costPUBomb, 1},
                                                 {"onBtnPowerUpDelete", prices.costPUDelete, 0}}) {
        use(button, price, targets);
        ASSERT_TRUE(careful.settle());
    }
    // Earned while the board is still in play, because earn() needs the game screen's video
    // button.
    earn(prices.costPUOOM);

    Bot careless(game(), Bot::Style::Careless);
    careless.play(1000);
    waitForScreen("OOMPowerupScreen");
    const int beforeMissile = diamonds();
    tap("onBtnPowerupClick");
    wait(3);
    // A full board has 44 blocks, and the missile takes ten.
    EXPECT_EQ(blocks().size(), 34u);
    EXPECT_EQ(diamonds(), beforeMissile - prices.costPUOOM);
    expectViewsAgree();

    careless.play(1000);
    const int finalScore = score();
    // Games lost earlier may have reported a replay too; from here the count covers one.
    forgetReports();
    giveUpAndPlayAgain();
    game().afterFrame = nullptr;

    EXPECT_EQ(score(), 0);
    // Not an equality, since a game lost on the way may have scored more.
    EXPECT_GE(std::stoi(globals().userProfile.maxScore), finalScore);
    EXPECT_EQ(blocks().size(), 5u);
    EXPECT_EQ(timesReported("Replay"), 1);
    EXPECT_EQ(careful.play(3), 3);
}

}  // namespace
}  // namespace solvary
