/*
 * Checks the game screen's frame around the board: the score label, the buttons and the layout.
 * The Hud tests start in a running game, and tap buttons or add score through the UI manager. The
 * HudOnShape tests build the scene for several board shapes, then vary banner, power-ups and
 * window size and compare the rectangles of all parts.
 */
#include "GameSceneTest.h"
#include "foundation/kit/Style.h"
#include "game_screen/hud/ScoreDisplay.h"
#include "platform/engine/Button.h"

namespace solvary {
namespace {

using testing::ElementsAre;

class Hud : public GameSceneTest {
protected:
    // Each test thus begins in the game scene, past the start overlay, with a single 3 on tile 7.
    Hud() { playFrom(gameWith({{7, 3}}, 1)); }

    static std::string scoreText() { return ui().hud.score.findAll<Label>().front()->plainText(); }

    /// Everything that the label shows over that time.
    std::vector<std::string> scoresShown(double seconds) {
        // The first entry is the text before any further frame, so a step that shows at once with
        // the gain is part of the result.
        std::vector<std::string> shown{scoreText()};
        game().afterFrame = [&] {
            if (scoreText() != shown.back()) shown.push_back(scoreText());
        };
        wait(seconds);
        // The hook refers to the local list and must not outlive this call.
        game().afterFrame = nullptr;
        return shown;
    }
};

TEST_F(Hud, TheScoreCountsUpToEachGainAndShowsMoreDigitsWhenAGainIsHidden) {
    ui().updateUserProgress(12);
    // A gain is shown in steps of a fifth, rounded down, and the last step goes to the total: 12 /
    // 5 = 2 gives 2, 4, 6, 8 and then 12. The 5 is too small for steps and shows at once.
    EXPECT_THAT(scoresShown(1), ElementsAre("2", "4", "6", "8", "12"));
    ui().updateUserProgress(5);
    EXPECT_THAT(scoresShown(1), ElementsAre("17"));
    ui().updateUserProgress(50);
    ui().updateUserProgress(100);
    EXPECT_EQ(score(), 167);
    // The first gain shows its first step, 17 + 10 = 27. The second gain then cuts it short and
    // counts on from 67 in steps of 20: 87, 107, 127 and finally 167.
    EXPECT_THAT(scoresShown(1), ElementsAre("27", "87", "107", "127", "167"));
    EXPECT_TRUE(shows("Best 167"));

    ui().updateUserProgress(1'000'000);
    wait(1);
    ui().updateUserProgress(1);
    ui().updateUserProgress(1);
    // 167 + 1,000,000 + 2. A shortened number would look the same after a gain of 1, hence the
    // full digits.
    EXPECT_EQ(scoreText(), "1,000,169");
}

TEST_F(Hud, EveryButtonSavesOpensItsScreenAndHoldsTheAdvertsBackUntilItCloses) {
    // Too few for the hammer.
    globals().userProfile.stars = 10;
    int tile = 20;
    for (const auto& [button, screen] : {std::pair{"onBtnPauseClick", "PauseScreen"},
                                         {"onBtnSettingsClick", "Settings"},
                                         {"onBtnProfileClick", "Profile"},
                                         {"onBtnLeaderboardClick", "LeaderBoard"},
                                         {"onBtnShopIconClick", "ShopManager"},
                                         {"onBtnShopDiaClick", "ShopManager"},
                                         {"onBtnPowerUpDestroy", "ShopManager"}}) {
        SCOPED_TRACE(button);
        // A new block on another tile each round, from 21 on, so that finding it in the stored
        // game proves that this very tap saved.
        core().board.spawn(core().board.tile(++tile), 2);
        tap(button);
        wait(1);
        ASSERT_EQ(screens().at(0), screen);
        EXPECT_EQ(storedGame().blocksList.at(tile), 2);
        EXPECT_TRUE(globals().blockInterstitialAds);
        // More than one screen may have opened, and the adverts stay held until the last is
        // closed.
        while (!screens().empty()) {
            back();
            wait(1);
        }
        EXPECT_FALSE(globals().blockInterstitialAds);
    }
    // The hammer that could not be paid for must not remain armed after the shop closes.
    EXPECT_FALSE(core().powerUps.isPowerUpActive());
    EXPECT_EQ(timesReported("GP_Shop_Dia_Click"), 1);
    EXPECT_EQ(timesReported("GP_Shop_Click"), 1);
}

TEST_F(Hud, TheVideoButtonPaysOnlyForAWholeVideoAndLeavesWhenThereIsNone) {
    for (const auto& [ending, earned] : {std::pair{"skip", 0}, {"reward", 20}}) {
        run(std::string("service video ") + ending);
        waitUntil([this] { return canTap("onBtnVideoAdClick"); });
        tap("onBtnVideoAdClick");
        // Long enough for a whole video. A skipped one leaves the balance at 1,000, a finished one
        // adds 20.
        wait(8);
        EXPECT_EQ(diamonds(), startDiamonds + earned) << ending;
    }
    tap("onBtnOk");
    EXPECT_TRUE(shows("1,020"));

    run("service video none");
    tap("onBtnVideoAdClick");
    waitForScreen("InfoDialog");
    tap("onBtnOk");
    EXPECT_FALSE(canTap("onBtnVideoAdClick"));
    EXPECT_TRUE(canTap("onBtnPauseClick"));
}

TEST_F(Hud, TimeInTheBackgroundIsNotPlayTime) {
    background(600);
    wait(6);
    // About the 6 seconds after the return; the 600 in the background would be far outside the
    // tolerance.
    EXPECT_NEAR(ui().playTimeCounter, 5, 1.1);
}

/// The parameter is the board's rows and columns.
class HudOnShape : public GameSceneTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    HudOnShape() {
        store("");
        // Set before the scene is entered, because the board is built to this shape on entry.
        std::tie(globals().boardSize_Rows, globals().boardSize_Cols) = GetParam();
        enterGame();
    }

    /// The board, the dock, the two scores and every button with its tag.
    static std::vector<Rect> parts() {
        std::vector<Rect> areas{core().board.worldRect(), core().blockGeneratorRect.worldRect()};
        for (const Label* label : ui().hud.score.findAll<Label>()) areas.push_back(label->worldRect());
        for (Button* button : core().findAll<Button>()) {
            if (!button->isActiveInHierarchy()) continue;
            Rect area = button->worldRect();
            // A tag hangs below its button, so the area is extended downwards to the lowest child.
            for (const auto& child : button->children()) area.min.y = std::min(area.min.y, child->worldRect().min.y);
            areas.push_back(area);
        }
        return areas;
    }

    static void expectApartWithin(const std::vector<Rect>& areas, const Rect& free) {
        for (std::size_t i = 0; i < areas.size(); ++i) {
            EXPECT_TRUE(free.contains(areas[i].min) && free.contains(areas[i].max)) << i;
            // Starting below i compares each pair once and no part with itself.
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(areas[i].overlaps(areas[j])) << i << ", " << j;
        }
    }
};

TEST_P(HudOnShape, TheBoardFollowsTheScreensShapeAndNothingOverlapsAtAnyShapeOfWindow) {
    ASSERT_EQ(core().board.shape.rows(), GetParam().first);

    for (const auto& [fifthPowerUp, topBanner] : {std::pair{false, false}, {false, true}, {true, false}}) {
        globals().is2XPUActive = fifthPowerUp;
        globals().isTopBanner = topBanner;
        // Applies the two flags just set to the scene that is already open.
        ui().initialization(false);
        for (const Vec2 window : {Vec2{1080, 2400}, {1080, 1920}, {1080, 2100}, {1536, 2048}}) {
            SCOPED_TRACE(testing::Message() << window.x << " x " << window.y << ", top banner " << topBanner);
            stage().setWindowSize(window);
            wait(1);
            // The board, the dock, two scores and eleven buttons, or twelve with the fifth
            // power-up. Without this count, a part that vanished would pass the overlap check
            // unnoticed.
            ASSERT_EQ(parts().size(), fifthPowerUp ? 16u : 15u);
            // 0.87, or less on screens taller than 1.8; and smaller still only where the dock would reach the banner.
            const float ratio = stage().aspectRatio();
            // A window of 1080 x 2400 has a ratio of 2.22 and gives 0.8, while 1080 x 1920 has
            // 1.78 and keeps 0.87.
            const float rule = ratio >= 1.8f ? 1.7777778f / ratio : 0.87f;
            EXPECT_LE(core().getGameBoardScale(), rule * 1.0001f);
            // For the other shapes, and under a top banner, the dock may force a smaller scale, so
            // for them the rule is just an upper limit.
            if (GetParam().first == 8 && !topBanner) {
                EXPECT_FLOAT_EQ(core().getGameBoardScale(), rule);
            }

            Rect free = stage().canvasRect();
            free.min.y += kit::space::banner;
            free.max.y -= topBanner ? 150 : 0;
            expectApartWithin(parts(), free);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudOnShape, testing::Values(std::pair{8, 11}, std::pair{7, 13}, std::pair{9, 13}));

}  // namespace
}  // namespace solvary
