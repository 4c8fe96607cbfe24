/*
 * Steps tweens frame by frame, at 60 frames a second, and compares positions, reported values and
 * finished callbacks with numbers worked out by hand. The last test needs no stage and samples the
 * easing curves directly.
 */
#include <algorithm>

#include "support/StageTest.h"

namespace solvary {
namespace {

using Tweening = StageTest;

TEST_F(Tweening, StartsFromWhatItFindsAfterItsDelayAndEndsOnTheExactFrame) {
    Node& node = stage.scene().add();
    tween::moveX(node, 200, 0.2f).delay(0.1f).then([this] { calls.emplace_back("done"); });
    // Set after the tween was made but before its delay is over, so the move starts at 100. Of the
    // first 12 frames 6 are delay and 6 are half the move, which gives 150. The end falls on frame
    // 18, here 12 + 5 + 1, since the frames at time scale 0 don't count.
    node.setX(100);
    frames(12);
    EXPECT_NEAR(node.position().x, 150, 0.1);

    stage.timeScale = 0;
    frames(100);
    stage.timeScale = 1;
    frames(5);
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(node.position().x, 200);
}

TEST_F(Tweening, LoopsPingPongsAndCountsFrames) {
    std::vector<float> seen;
    const auto record = [&](float value) { seen.push_back(value); };
    tween::value(stage.scene(), 0, 2, 2, record).inFrames().pingPong(1);
    frames(10);
    // The ping-pong reports 1, 2, 1, 0. The loop reports 1, 0, 1, 2: on the frame where it starts
    // over it gives the start value, and it gives the end value only in the last round.
    tween::value(stage.scene(), 0, 2, 2, record).inFrames().loop(2);
    frames(10);
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 1, 0, 1, 0, 1, 2));
}

TEST_F(Tweening, CancellingTouchesOnlyWhatItNames) {
    Node& node = stage.scene().add();
    Node& child = node.add();
    const TweenId dropped = tween::moveY(node, 50, 1).id();
    tween::moveX(node, 50, 1).then([&] { tween::after(node, 0, [this] { calls.emplace_back("chained"); }); });
    tween::moveX(child, 50, 1);

    tween::cancel(dropped);
    // With true the move along x jumps to its end and its then callback runs. The tween started in
    // that callback must survive this cancel, and the one on the child is not touched.
    tween::cancel(node, true);
    EXPECT_EQ(node.position(), (Vec2{50, 0}));
    frames(1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(tween::isRunning(child));
    tween::cancelAll();
    EXPECT_FALSE(tween::isRunning(child));
}

TEST_F(Tweening, CurvesPassThroughTheirPointsWhateverTheParent) {
    Node& parent = stage.scene().addAt({100, 100}, {300, 300});
    parent.setScale(2);
    parent.setRotation(90);
    Node& flier = parent.add();
    flier.setAnchor(anchor::topLeft);
    Node& swinger = parent.add();
    // The points are world coordinates, whatever the parent's scale and turn. Halfway, x is (3 *
    // 400 + 400) / 8 = 200 and y is (3 * 400 + 3 * 400) / 8 = 300. The path below uses the
    // parent's coordinates and is at its middle point by then.
    tween::bezier(flier, {Vec2{0, 0}, {0, 400}, {400, 400}, {400, 0}}, 1);
    tween::path(swinger, {{0, 0}, {30, 70}, {90, 0}}, 1);
    frames(30);
    EXPECT_LT(distance(flier.worldPosition(), {200, 300}), 0.1);
    EXPECT_LT(distance(swinger.position(), {30, 70}), 0.1);
}

TEST(Easings, AreContinuousAndPassTheirTargetOnlyAsFarAsAsked) {
    const auto peak = [](Easing easing) {
        float highest = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float t = static_cast<float>(i) / 1000;
            EXPECT_NEAR(easing(t), easing(t - 0.001f), 0.03) << static_cast<int>(easing.curve) << " at " << t;
            highest = std::max(highest, easing(t));
        }
        return highest;
    };
    // Runs by number from 0 to Punch, so a curve numbered after Punch would not be checked for
    // jumps.
    for (int curve = 0; curve <= static_cast<int>(Ease::Punch); ++curve) peak({static_cast<Ease>(curve)});
    EXPECT_NEAR(peak({Ease::OutBack}), 1.1, 0.01);
    EXPECT_NEAR(peak({Ease::OutElastic, 0.15f, 0.65f}), 1.02, 0.01);
    EXPECT_NEAR(peak({Ease::Punch}), 1, 0.15);
}

}  // namespace
}  // namespace solvary
