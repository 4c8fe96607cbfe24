/*
 * Checks shared widgets on a stage whose time advances by frames: dialogs and rows that lay
 * themselves out, picture animations, ripples, and the block display. The tests change content,
 * visibility or window size and then read rectangles, scales and pictures from the node tree.
 * Animations are sampled in the middle of a run and after a stop, so the frame counts matter.
 */
#include "foundation/FoundationModule.h"
#include "foundation/kit/Kit.h"
#include "foundation/widgets/BlockDummy.h"
#include "foundation/widgets/RippleEffectController.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "support/StageTest.h"

namespace solvary {
namespace {

using Widgets = StageTest;

TEST_F(Widgets, ADialogFitsItsContentTheScreenAndTheBanner) {
    auto& panel = kit::dialog(stage.scene(), "TITLE");
    Label& message = kit::message(panel, "short");
    const Node& button = kit::button(panel, "OK", {});
    const float shortHeight = panel.frame().size().y;

    message.setText(std::string(300, 'w'));
    EXPECT_GT(panel.frame().size().y, shortHeight);
    // World y grows upwards, so the lowest edge of the longer message must still be above the top
    // of the button.
    EXPECT_GT(message.worldRect().min.y, button.worldRect().max.y);
    stage.setWindowSize({1080, 2400});
    EXPECT_FLOAT_EQ(panel.frame().scale().x, 0.8f);

    // An area of 3000 is taller than the window, so the frame has to shrink to keep its lower edge
    // above the banner.
    kit::area(panel, 3000);
    EXPECT_GT(panel.frame().worldRect().min.y, stage.canvasRect().min.y + kit::space::banner);
}

TEST_F(Widgets, ADialogWithoutATitleHasNoBandAndLeavesNoRoomForOne) {
    auto& panel = kit::dialog(stage.scene(), std::nullopt);
    const Node& button = kit::button(panel, "OK", {});
    EXPECT_FALSE(panel.title().isActiveInHierarchy());

    const Rect frame = panel.frame().worldRect();
    const Rect content = button.worldRect();
    // Equal margins above and below the only item show that no height is reserved for the hidden
    // title.
    EXPECT_FLOAT_EQ(frame.max.y - content.max.y, content.min.y - frame.min.y);
}

TEST_F(Widgets, ARowClosesUpWhenAnItemLeaves) {
    auto& row = kit::row(stage.scene(), 0);
    Node& destroyed = row.addAt({}, {100, 10});
    Node& moved = row.addAt({}, {20, 10});
    row.addAt({}, {3, 10});
    // The row has no spacing, so its width is the plain sum: 100 + 20 + 3 at first, 23 after this,
    // and 3 once the second item has another parent. Leaving by destruction and leaving by a new
    // parent must both close the gap.
    destroyed.destroy();
    EXPECT_EQ(row.size().x, 23);
    moved.setParent(stage.scene());
    EXPECT_EQ(row.size().x, 3);
}

TEST_F(Widgets, AFrameAnimationRepeatsUntilStopped) {
    auto& animation = stage.scene().add<SpriteAnimController>(std::vector<Sprite>{"a", "b", "c"});
    animation.startUpDelay = animation.repeatDelay = 1;
    animation.startAnim([this] { calls.emplace_back("run"); });
    // At 60 frames a second the start delay takes 60 frames, so this lands a few frames into the
    // first run.
    frames(63);
    EXPECT_EQ(animation.sprite(), Sprite("b"));
    frames(64);  // Into the second run.
    // The callback has come once by now. Stopping the second run early must not bring another, and
    // the first picture returns.
    animation.stopAnim();
    frames(200);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(animation.sprite(), Sprite("a"));
}

TEST_F(Widgets, ARippleStartedWhileHiddenNeverStarts) {
    Node& holder = stage.scene().add();
    auto& ripple = holder.add<RippleEffectController>(100.f);
    holder.setActive(false);
    // A start under an inactive parent is dropped, not postponed: showing the parent later does
    // not bring it back, and only a new call does.
    ripple.startAnim(0.f);
    holder.setActive(true);
    frames(30);
    EXPECT_EQ(ripple.scale().x, 0);
    ripple.startAnim(0.f);
    frames(150);
    EXPECT_GT(ripple.scale().x, 0);
}

class ShownBlock : public StageTest {
protected:
    FoundationModule foundation;
};

TEST_F(ShownBlock, HidesItsNumberWithoutForgettingItAndItsStarsStopWhereTheyAre) {
    auto& dummy = stage.scene().add<BlockDummy>(200.f, 5);
    // With true as second argument the number is made transparent and the text stays at the 5 from
    // construction; the 7 is not shown.
    dummy.Set(7, true);
    EXPECT_EQ(dummy.valueText->text(), "5");
    EXPECT_EQ(dummy.valueText->color().a, 0);
    EXPECT_EQ(dummy.InfinityImg->color().a, 0);
    dummy.Set(1000);
    EXPECT_EQ(dummy.valueText->text(), "1000");
    EXPECT_TRUE(dummy.InfinityImg->isActive());

    // The tutorial form writes to a label of its own and turns the usual one off.
    dummy.Set_tut(12);
    EXPECT_FALSE(dummy.valueText->isActive());
    EXPECT_EQ(dummy.valueSimpleText->text(), "12");

    dummy.startStarsAnim();
    frames(20);
    const auto starScales = [&dummy] {
        std::vector<float> scales;
        for (const Image* image : dummy.findAll<Image>()) {
            if (image->sprite() == Sprite("ui/sparkle")) scales.push_back(image->scale().x);
        }
        return scales;
    };
    // The scales are compared exactly, so stars that went back to zero or ran on to their end
    // would fail. The last line makes sure they had left zero, as otherwise two rows of zeros
    // would pass.
    const auto twinkled = starScales();
    dummy.stopStarsAnim(true);
    frames(60);
    EXPECT_FALSE(dummy.isStarAnimRunning());
    EXPECT_EQ(starScales(), twinkled);
    EXPECT_GT(twinkled.front(), 0);
}

}  // namespace
}  // namespace solvary
