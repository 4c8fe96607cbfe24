/*
 * Sends pointer, wheel and key input to the stage and checks which node reacts. Buttons made by
 * the fixture append their name to calls when clicked, so the order and number of names show which
 * taps got through. The text field and the press watcher are checked by their own state instead.
 */
#include "platform/Device.h"
#include "platform/engine/Button.h"
#include "platform/engine/CutOutMask.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/TextField.h"
#include "support/StageTest.h"

namespace solvary {
namespace {

using testing::ElementsAre;

class Fingers : public StageTest {
protected:
    Button& button(Node& parent, const std::string& name, Vec2 position) {
        return parent.addAt<Button>(position, {200, 200}, Handler{name, [this, name] { calls.push_back(name); }});
    }
};

TEST_F(Fingers, ClickOnlyWhatIsInFrontAndStillUnderThem) {
    button(stage.scene(), "behind", {});
    Button& front = button(stage.scene(), "front", {});
    tap({99, 99});
    // Pressed on the button but released 300 units up, beyond its edge at 100, so it adds no name.
    swipe({}, {0, 300});
    // A button that can't be used still covers the one behind it: the next tap records nothing,
    // and "behind" is reached only after front is inactive.
    front.setInteractable(false);
    tap({});
    front.setActive(false);
    tap({});
    EXPECT_THAT(calls, ElementsAre("front", "behind"));
}

TEST_F(Fingers, APressCountsForTheFrameAfterItAndNotWhileTheFingerIsHeld) {
    /// Notes in each frame whether a finger went down since the frame before.
    struct Watcher : Node {
        std::vector<bool> seen;
        // The qualified name picks the free function; a bare stage would find the fixture's member
        // before it.
        void update(float) override { seen.push_back(solvary::stage().input().wasPointerPressed()); }
    };
    auto& watcher = stage.scene().add<Watcher>();
    frames(1);
    stage.input().pointerDown({});
    frames(3);
    stage.input().pointerUp();
    // Down and up both fall between two frames, and the next frame must still see the press.
    stage.input().pointerDown({});
    stage.input().pointerUp();
    frames(2);
    EXPECT_THAT(watcher.seen, ElementsAre(false, true, false, false, true, false));
}

TEST_F(Fingers, PassAMaskOnlyThroughItsHole) {
    button(stage.scene(), "covered", {-300, 0});
    button(stage.scene(), "open", {300, 0});
    auto& mask = stage.scene().add<CutOutMask>(Color::black());
    mask.fillParent();
    mask.setHole(Rect::around({300, 0}, {100, 100}), 50);
    tap({-300, 0});
    tap({300, 0});
    EXPECT_THAT(calls, ElementsAre("open"));
}

TEST_F(Fingers, DragAListWithoutPressingItsButtonsAndItComesToRestInside) {
    auto& list = stage.scene().addAt<ScrollView>({}, {400, 400});
    list.setContentLength(1000);
    Button& first = button(list.content(), "first", {0, 400});
    const Button& last = button(list.content(), "last", {0, -400});

    // Ten units are too short for a drag, so this counts as the click on "first". The tap after it
    // hits nothing, because "last" lies 900 units down the content and the view is 400 high.
    swipe({0, 100}, {0, 110});
    tap(last.worldPosition());
    swipe({0, 20}, {0, 180});
    const float released = list.offset();
    EXPECT_FALSE(first.isPressed());
    frames(240);
    EXPECT_GT(list.offset(), released);
    EXPECT_LE(list.offset(), list.maxOffset());

    stage.input().wheel({}, 100);
    EXPECT_EQ(list.offset(), 0);
    list.scrollIntoView(last);
    tap(last.worldPosition());
    EXPECT_THAT(calls, ElementsAre("first", "last"));
}

TEST_F(Fingers, TypeEditAndPasteWholeCharacters) {
    auto& field = stage.scene().addAt<TextField>({}, {600, 100}, TextStyle{});
    Input& input = stage.input();
    input.text("unfocused");
    tap({});
    input.text("añ😀z");
    input.key(Key::Left);
    input.key(Key::Backspace);
    // Left and Backspace have removed the whole emoji, leaving three characters with the caret
    // before z. The paste then loses its line break, turns the invalid byte into U+FFFD and stops
    // after 2, when six characters are reached.
    field.maxLength = 6;
    // The literal is split because a hex escape would otherwise swallow the digits after it.
    device().setClipboard(
        "1\n\xFF"
        "2345");
    input.key(Key::Paste);
    EXPECT_EQ(field.text(), "añ1\uFFFD2z");

    // Near the left edge at -300, so the caret goes before the first letter and Delete removes it.
    tap({-295, 0});
    input.key(Key::Delete);
    field.setActive(false);
    input.key(Key::Delete);
    input.text("hidden");
    EXPECT_EQ(field.text(), "ñ1\uFFFD2z");
}

}  // namespace
}  // namespace solvary
