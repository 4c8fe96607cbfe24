/*
 * Checks what the stage and the text layout work out before anything is drawn: the canvas for a
 * window size, the contents of the draw list, and the places of glyphs. The first two tests change
 * nodes on the fixture's stage and read back positions or the list, while the others call the
 * layout functions directly.
 */
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "support/StageTest.h"

namespace solvary {
namespace {

using Drawing = StageTest;

TEST_F(Drawing, TheCanvasGrowsTallerButNeverWider) {
    Node& corner = stage.scene().add();
    corner.setAnchor(anchor::topLeft);
    stage.setWindowSize({540, 1200});
    EXPECT_EQ(corner.worldPosition(), (Vec2{-540, 1200}));
    // The first window shows 1080 by 2400 units, at two units a pixel. This one is too wide for
    // that: the height stays at 1920 units, so a unit is 2048 / 1920 pixels, the 1080 units take
    // 1152 pixels, and (1536 - 1152) / 2 = 192 pixels are left over on either side.
    stage.setWindowSize({1536, 2048});
    EXPECT_EQ(corner.worldPosition(), (Vec2{-540, 960}));
    EXPECT_LT(distance(stage.toWindow(corner.worldPosition()), {192, 0}), 0.01);
}

TEST_F(Drawing, ListsOnlyWhatCanBeSeenAndOnlyWhenSomethingChanged) {
    // Added before the image that fills the scene, so it lies behind it and must not be listed.
    // The second circle is left out too, as it sits at 200 while the clipping window ends at 50.
    stage.scene().add<Label>("covered");
    stage.scene().add<Image>().fillParent();
    Node& window = stage.scene().addAt({}, {100, 100});
    window.setClips(true);
    window.setAlpha(0.5f);
    Image& inside = window.addAt<Image>({}, {10, 10}, "ui/circle", Color::white().withAlpha(0.5f));
    window.addAt<Image>({200, 0}, {10, 10}, "ui/circle");

    DrawList list;
    stage.paint(list);
    ASSERT_EQ(list.size(), 2u);
    // Alphas multiply down the tree: 0.5 of the window times 0.5 of the image.
    EXPECT_EQ(list[1].top.a, 0.25f);
    EXPECT_EQ(list[1].clip, window.worldRect());
    frames(2);
    EXPECT_FALSE(stage.needsPaint());
    inside.setX(1);
    EXPECT_TRUE(stage.needsPaint());
}

TEST_F(Drawing, TextStaysInsideItsBox) {
    const Rect box = Rect::around({}, {300, 120});
    for (const TextStyle& style : {TextStyle{}, TextStyle{}.wrapped().aligned(TextAnchor::LowerRight)}) {
        for (const std::string& text : {std::string("several words that need more room than there is"),
                                        std::string(60, 'W'), std::string("a\nb\nc\nd")}) {
            for (const PlacedGlyph& glyph : layOutText(text, style, box).glyphs) {
                // Blanks and line breaks may hang over the edge, as nobody sees them.
                if (glyph.code <= ' ') continue;
                EXPECT_TRUE(Rect::around({}, box.size() + Vec2{1, 1}).contains(glyph.pen + Vec2{glyph.advance, 0}))
                    << text;
                EXPECT_GE(glyph.pen.x, box.min.x - 0.5f) << text;
            }
        }
    }
}

TEST_F(Drawing, ALongPathBreaksAfterASlashNotInsideAName) {
    const std::string path = "/home/somebody/.local/share/solvary/shareImage.jpg";
    const auto glyphs = layOutText(path, TextStyle{}.wrapped(), Rect::around({}, {600, 400})).glyphs;
    int breaks = 0;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        if (glyphs[i].pen.y == glyphs[i - 1].pen.y) continue;
        ++breaks;
        // The path is plain ASCII with one glyph per character, so glyph i belongs to path[i] and
        // the character before a new line is path[i - 1].
        EXPECT_EQ(path[i - 1], '/') << i;
    }
    EXPECT_GT(breaks, 0);
}

TEST_F(Drawing, TagsChangeTheLayoutUnlessTheTextIsPlain) {
    const auto width = [](const char* text, TextStyle style = {}) { return layOutText(text, style, {}).size.x; };
    // Half an em is 24 units, so the default text size is 48.
    EXPECT_NEAR(width("1<space=.5em>K") - width("1K"), 24, 0.01);
    EXPECT_NEAR(width("<size=200%>K</size>"), 2 * width("K"), 0.01);
    EXPECT_NEAR(width("<indent=30>K</indent>") - width("K"), 30, 0.01);
    EXPECT_GT(width("<size=1>K", TextStyle{}.plain()), width("K"));
    EXPECT_NEAR(width("110", TextStyle{}.counting()), width("880", TextStyle{}.counting()), 0.01);
    // The well-formed space tag is removed, while the b tag, the size that is not a number and the
    // lone bracket stay as text.
    EXPECT_EQ(withoutTags("1<space=.07em>K <b> <size=nan> <"), "1K <b> <size=nan> <");
}

}  // namespace
}  // namespace solvary
