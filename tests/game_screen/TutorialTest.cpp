/*
 * Goes through the tutorial's lessons and checks which input each accepts, what an interruption or
 * a skip leaves behind, and that the game afterwards can be played and is saved. Most tests act as
 * a player would, with drops and taps, and take the lesson's text or the hand as the sign that the
 * next step is ready. Others call TutorialManager, its mask or the power-up strip directly, to
 * reach lessons and forms that the normal course does not need.
 */
#include "GameSceneTest.h"
#include "drive/Bot.h"
#include "game_screen/hints/PointingHand.h"
#include "game_screen/hud/HudLayout.h"
#include "game_screen/hud/PowerUpStrip.h"
#include "game_screen/tutorial/TutorialHand.h"
#include "game_screen/tutorial/TutorialManager.h"
#include "game_screen/tutorial/TutorialMask.h"

namespace solvary {
namespace {

using testing::Contains;
using testing::ElementsAre;

using TutorialTest = GameSceneTest;

TEST_F(TutorialTest, AcceptsOnlyTheMoveThatItShows) {
    beginTutorial();
    waitUntil([this] { return showsImage("icons/hand"); });
    EXPECT_FALSE(canTap("onBtnPowerUpDestroy"));
    // A free tile, but not the one shown. The piece must return to the dock and leave the lesson's
    // two 2s as they were.
    drop(24);
    wait(1);
    EXPECT_EQ(blocks(), (Blocks{{12, 2}, {14, 2}}));

    drop(13);
    waitForText("Tap to Rotate");
    wait(1);
    // The first lesson's tile is no longer accepted: this lesson wants a rotation, so both pieces
    // stay in the dock.
    drop(13);
    wait(1);
    EXPECT_THAT(dock(), ElementsAre(3, 2));

    run("tap-dock");
    waitForText("Place the Number!");
    // A second rotation would undo the first, so the slot has to stay at 1.
    run("tap-dock");
    wait(1);
    EXPECT_EQ(state()["slot"], 1);
    drop(18);
    waitForText("Awesome!");
    wait(3);

    // The tutorial leads straight into a game, without the start overlay.
    EXPECT_FALSE(canTap("onStartScreenTap"));
    EXPECT_FALSE(shows("Awesome!"));
    EXPECT_EQ(blocks().size(), 5u);
    EXPECT_TRUE(shows("Best"));
    EXPECT_EQ(timesReported("tutorial_begin"), 1);
    EXPECT_EQ(timesReported("tutorial_complete"), 1);
    EXPECT_THAT(reportNames("attribution"), Contains("af_tutorial_completion"));

    const Blocks firstGame = blocks();
    restart();
    enterGame();
    // The game that follows the tutorial is stored before any move is made in it.
    EXPECT_EQ(blocks(), firstGame);
}

TEST_F(TutorialTest, UntilTheCutOutHasClosedInOnlyTheSkipButtonCanBeReached) {
    beginTutorial();
    drop(13);
    waitForText("Tap to Rotate");
    EXPECT_FALSE(canTap("onBtnPauseClick"));
    run("tap-dock");
    // Less than the mask needs to close in, so the tap on the dock must still be without effect
    // here.
    wait(0.3);
    EXPECT_EQ(state()["dock"], Json::array({3, 2}));
    EXPECT_EQ(state()["slot"], 0);
    tap("onBtnSkipClick");
    EXPECT_FALSE(core().isTutorialRunning());
}

TEST_F(TutorialTest, FollowingTheHandExactlyMakesTheMove) {
    beginTutorial();
    waitUntil([this] { return showsImage("icons/hand"); });
    // Looked up once and kept as a reference, since the node stays in place when the hand is
    // hidden.
    const Node& hand = *stage().scene().findAll<TutorialHand>().at(0)->findAll<PointingHand>().at(0);
    std::vector<Vec2> path;
    waitUntil([&] {
        // Records the hand's way from its appearance until it hides; the finger then repeats it,
        // one point for each frame.
        path.push_back(hand.worldPosition());
        return !hand.isActiveInHierarchy();
    });

    stage().input().pointerDown(path.front());
    for (const Vec2 point : path) {
        stage().input().pointerMove(point);
        game().frame();
    }
    stage().input().pointerUp();
    waitForText("Tap to Rotate");
}

TEST_F(TutorialTest, StartsAgainWhenInterruptedUnlessMarkedComplete) {
    beginTutorial();
    drop(13);
    waitForText("Tap to Rotate");
    restart();
    enterGame();
    EXPECT_TRUE(shows("Let's start!"));
    // The tutorial starts over, but its beginning is not reported a second time. The first report
    // is gone, as the restart begins a new list.
    EXPECT_EQ(timesReported("tutorial_begin"), 0);

    run("pref TutorialState int 100");
    restart();
    enterGame();
    EXPECT_EQ(stage().scene().findAll<TutorialManager>().at(0)->CurrentState(), TutorialState::Finished);
    EXPECT_FALSE(core().isTutorialRunning());

    // Resets the state, so that the other mark has to suffice alone.
    run("pref TutorialState int 0");
    run("pref TutorialComplete int 1");
    restart();
    enterGame();
    EXPECT_FALSE(core().isTutorialRunning());
}

TEST_F(TutorialTest, EachSpareLessonAcceptsOneCell) {
    using enum TutorialState;
    beginTutorial();
    auto& tutorial = *stage().scene().findAll<TutorialManager>().at(0);
    Block& block = *core().newPieces.block1();
    for (const auto& [lesson, cell, next] : {std::tuple{Step5, Cell{2, 1}, Phase1Finished},
                                             {Step4, Cell{3, 1}, Phase1Finished},
                                             {Step3, Cell{1, 2}, Step4}}) {
        // These lessons are not among the three that passTutorial() plays, so they are entered
        // directly.
        tutorial.setState(lesson);
        EXPECT_TRUE(tutorial.validatePos(block, cell.row, cell.col));
        // A cell that belongs to none of the three lessons.
        EXPECT_FALSE(tutorial.validatePos(block, 2, 5));
        EXPECT_EQ(stateAfter(lesson), next);
    }
    wait(1);
    EXPECT_NEAR(distance(block.worldPosition(), core().board.tileAt({2, 1})->worldPosition()), 0, 1);
}

class TutorialOnShape : public GameSceneTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialOnShape, CanBePassed) {
    startAtHome();
    // The shape has to be known before the scene is entered and builds its board.
    globals().boardSize_Rows = GetParam();
    globals().boardSize_Cols = 13;
    enterGame();
    const BoardShape& shape = core().board.shape;
    ASSERT_EQ(shape.rows(), GetParam());

    // Tile numbers depend on the rows and columns, so the targets come from the lesson's cell on
    // the actual shape and not from the defaults of passTutorial().
    const auto target = [&](TutorialState state) { return *shape.tileAt(tutorialStep(state, shape).targets[0].cell); };
    passTutorial(target(TutorialState::Step0), target(TutorialState::Step2));
    EXPECT_EQ(score(), 48) << "all three rows must have merged";
}

INSTANTIATE_TEST_SUITE_P(Rows, TutorialOnShape, testing::Values(7, 9));

/// The seconds between the first drop and the skip; below 0, nothing is dropped.
class TutorialSkip : public GameSceneTest, public testing::WithParamInterface<double> {};

TEST_P(TutorialSkip, LeavesAGameThatGoesOnAndIsSavedFromItsFirstMove) {
    beginTutorial();
    wait(0.5);
    if (GetParam() >= 0) {
        drop(13);
        wait(GetParam());
    } else {
        EXPECT_THAT(dock(), ElementsAre(2)) << "the lesson's piece stays";
    }
    // A lesson that was about to follow ends the tutorial as its last lesson does, with a new game, which brings
    // the score back.
    const auto state = stage().scene().findAll<TutorialManager>().at(0)->CurrentState();
    // Read before the tap, because skipping changes both the state and the dock.
    const bool lessonDue = state == TutorialState::Step1 && dock().empty();
    tap("onBtnSkipClick");
    EXPECT_EQ(shows("Best"), !lessonDue);
    wait(3.5);
    const Blocks afterSkip = blocks();
    // The wait is expected to run out: a lesson's delayed step that survived the skip would bring
    // the hand or its text back within these seconds.
    ASSERT_FALSE(game().waitUntil([this] { return showsImage("icons/hand") || shows("Rotate"); }, 6));
    EXPECT_EQ(blocks(), afterSkip);
    EXPECT_FALSE(afterSkip.empty());
    EXPECT_FALSE(dock().empty());
    EXPECT_TRUE(shows("Best"));
    EXPECT_TRUE(canTap("onBtnPowerUpBomb"));
    EXPECT_EQ(timesReported("Tutorial_Skip"), 1);

    ASSERT_EQ(Bot(game(), Bot::Style::Careful).play(1), 1);
    wait(3);
    const Blocks afterMove = blocks();
    // The restart shows that the move made after the skip was stored, and the bot then proves that
    // the loaded game can be played on.
    restart();
    enterGame();
    EXPECT_EQ(blocks(), afterMove);
    EXPECT_EQ(Bot(game(), Bot::Style::Careful).play(2), 2);
}

// The skip comes before any drop, right at the drop, twice while its effects are under way, and
// after they have ended.
INSTANTIATE_TEST_SUITE_P(Moments, TutorialSkip, testing::Values(-1, 0, 0.4, 1.2, 3));

TEST_F(TutorialTest, TheHandAndTheCutOutCanBeDirected) {
    beginTutorial();
    auto& tutorial = *stage().scene().findAll<TutorialManager>().at(0);
    auto& mask = *stage().scene().findAll<TutorialMask>().at(0);
    const auto handComes = [this] { return game().waitUntil([this] { return showsImage("icons/hand"); }, 6); };
    // Holding the piece keeps the hand away, and a release in a wrong place calls it back.
    tutorial.onMouseDownBlock();
    EXPECT_FALSE(handComes());
    tutorial.onInvalidLaneMouseUp();
    EXPECT_TRUE(handComes());

    const float scale = core().getGameBoardScale();
    tutorial.setMask({0, 100}, {200, 200}, true);
    // The centre scaled, an offset of 18, and half of the cut-out's height, which is scaled and
    // then enlarged by 10. At a scale of 0.87 that is 87 + 18 + 92 = 197.
    EXPECT_NEAR(mask.getTextYPos(), 100 * scale + 18 + (200 * scale + 10) / 2, 0.1);
    EXPECT_FALSE(showsImage("ui/circle_ring"));
    tutorial.setMask({0, 300}, {200, 200}, false);
    // With false as the last argument the new centre is not taken over: the text stays at the
    // height for 100, not 300.
    EXPECT_NEAR(mask.getTextYPos(), 100 * scale + 18 + (200 * scale + 10) / 2, 0.1);
    mask.Set(core().board, true);
    // Given a node, the mask places the text 5 above the node's upper edge.
    EXPECT_NEAR(mask.getTextYPos(), core().board.worldRect().max.y + 5, 0.1);
    EXPECT_TRUE(showsImage("ui/circle_ring"));
    // The form that frames the target of the hand's way.
    tutorial.setMask({0, -200}, {0, 300}, {200, 200});
    // The height follows the second point, the target at 300; the start at -200 has no part in it.
    EXPECT_NEAR(mask.getTextYPos(), 300 * scale + 18 + (200 * scale + 10) / 2, 0.1);
}

TEST_F(TutorialTest, SinglePowerUpsCanBeBroughtIn) {
    beginTutorial();
    ui().hud.powerUpStrip.enablePowerUpDestroyBtn(0.2f);
    ui().hud.powerUpStrip.enablePowerUpSwapBtn(0.2f);
    wait(0.5);
    EXPECT_TRUE(showsImage("icons/hammer") && showsImage("icons/swap"));
    // The strip brings its buttons in one by one, so the bomb stays hidden.
    EXPECT_FALSE(showsImage("icons/bomb"));
}

}  // namespace
}  // namespace solvary
