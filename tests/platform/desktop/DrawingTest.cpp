/*
 * Draws small lists of items, reads the pixels back and checks them against positions in canvas
 * units; the later tests do the same for encoding, pictures made ahead and the cache of drawn art.
 * A list goes through the display, which takes sprites and glyphs from an atlas whose pages are
 * reused, and comes back as a picture. The window of 800 x 960 pixels shows the canvas of 1080 x
 * 1920 at half size, so one pixel is two units and bars remain at the sides. Calling reopen()
 * gives a fresh platform with empty caches, which serves as the reference for exact comparisons.
 */
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/Files.h"
#include "platform/desktop/Display.h"
#include "platform/desktop/drawing/Art.h"
#include "platform/desktop/drawing/Pixels.h"
#include "platform/desktop/drawing/RasterCache.h"
#include "platform/engine/Image.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Stage.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

constexpr Color red = Color::hex(0xFF0000);

DrawItem quad(const Rect& box, Color color, const Sprite& sprite = {}) {
    // The corners run clockwise from the top left, with y pointing up, while the texture
    // coordinates start at the top left and point down. Both lists must keep the same order, or
    // the art is turned or mirrored. The clip is wide enough to cut nothing off.
    return {.corners = {{{box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}, box.min}},
            .uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
            .top = color,
            .bottom = color,
            .clip = Rect::around({}, {9999, 9999}),
            .sprite = sprite,
            .rasterSize = box.size()};
}

unsigned rgbAt(const Picture& picture, int x, int y) {
    // Rows run from the top and a pixel has four bytes. The result is 0xRRGGBB without alpha, and
    // at() throws for a position past the end.
    const std::uint8_t* pixel = &picture.pixels.at((y * picture.width + x) * 4UL);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

/// The smallest box, in canvas units, around all red pixels.
Rect redBox(const Picture& picture) {
    const Viewport viewport{picture.width, picture.height};
    // Starts inside out, so the first red pixel sets both corners. Without any red the minimum
    // stays at 9999, which a test can use as the sign that nothing was drawn.
    Rect box{{9999, 9999}, {-9999, -9999}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Only the red channel is looked at, so white counts as red too. Lists measured this
            // way should hold no other bright colour.
            if (rgbAt(picture, x, y) >> 16 < 0x80) continue;
            // The pixel's centre is taken, so a box comes out one unit smaller on each side: a
            // quad from -100 to 100 is measured as -99 to 99, well within the tolerance of
            // expectNear().
            const Vec2 point = viewport.toCanvas({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
            box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
        }
    }
    return box;
}

void expectNear(const Rect& actual, const Rect& expected) {
    // In canvas units: two pixels at two units each.
    constexpr float twoPixels = 4;
    EXPECT_LT(distance(actual.min, expected.min), twoPixels) << actual.min.x << ", " << actual.min.y;
    EXPECT_LT(distance(actual.max, expected.max), twoPixels) << actual.max.x << ", " << actual.max.y;
}

class DrawingTest : public PlatformTest {
protected:
    DrawingTest() {
        // At this size the height decides the scale, 960 / 1920 = 0.5. The canvas takes 540 pixels
        // of the width and leaves a bar of 130 on either side. The size applies only once the
        // platform is reopened.
        options.size = {800, 960};
        reopen();
    }

    Picture draw(const DrawList& list) { return platform->display().photograph(list); }
};

TEST_F(DrawingTest, WithoutOpenGlASlicedSpriteKeepsItsColour) {
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    // The driver variable is set before anything is drawn because SDL reads it when a renderer is
    // created. It is cleared again after drawing, so that later tests get the usual one.
    DrawList list;
    Painter(list, Rect::around({}, Stage::baseSize))
        .sliced(Sprite("ui/card").inked(red), Rect::around({}, {600, 400}), 56, Color::white());
    const Picture picture = draw(list);
    ::unsetenv("SDL_RENDER_DRIVER");
    // The middle of the card must be the red ink: a strong red channel and little blue. Losing the
    // ink would leave it white, which the second check catches.
    EXPECT_GT(rgbAt(picture, 400, 480) >> 16, 0xC0u);
    EXPECT_LT(rgbAt(picture, 400, 480) & 0xFF, 0x60u);
}

/// The software renderer rounds each quad to whole pixels, so where it draws cannot be told ahead.
TEST_F(DrawingTest, OnlyOpenGlDrawsAFrameOverTheLastOne) {
    for (const bool software : {false, true}) {
        if (software) ::setenv("SDL_RENDER_DRIVER", "software", 1);
        reopen();
        Display& display = platform->display();
        ::unsetenv("SDL_RENDER_DRIVER");
        display.show({quad(Rect::around({}, {200, 200}), red)});
        display.show({quad(Rect::around({60, 0}, {200, 200}), red)});
        // The first frame has nothing to build on, so of the two only the second can be drawn in
        // part.
        EXPECT_EQ(display.framesDrawnInPart(), software ? 0 : 1) << software;
        // The quad moved from -100..100 to -40..160. If the strip it left were not cleared, the
        // box would still begin at -100.
        expectNear(redBox(display.lastShown()), Rect::around({60, 0}, {200, 200}));
    }
}

TEST_F(DrawingTest, NothingIsDrawnOutsideTheClipOrOnTheSideBars) {
    DrawItem everywhere = quad(Rect::around({}, {5000, 5000}), red);
    // The quad is larger than the whole window, which shows 1600 units across, yet red may reach
    // only the 1080 of the canvas.
    expectNear(redBox(draw({everywhere})), Rect::around({}, {1080, 1920}));
    everywhere.clip = {{100, 200}, {300, 500}};
    expectNear(redBox(draw({everywhere})), everywhere.clip);
    // A clip of no width must draw nothing, not fall back to no clip. The box then stays inside
    // out, with its minimum at 9999.
    everywhere.clip = {{100, 200}, {100, 500}};
    EXPECT_GT(redBox(draw({everywhere})).min.x, 1080);
}

TEST_F(DrawingTest, ArtIsStretchedToItsBoxAndLeavesNoFringe) {
    // The odd coordinates fall between pixels, and the wide box makes an ellipse of the circle.
    const Rect box{{-301, -53}, {400, 150}};
    expectNear(redBox(draw({quad(box, red, "ui/circle")})), box);

    // White over white has to stay white at the soft edge as well. Colour bleeding in from the
    // clear pixels around the art would show as a darker rim. The picture is limited to the canvas
    // because the side bars are not white.
    const Picture whiteOnWhite = platform->display().photograph(
        {quad(platform->viewport.canvas(), Color::white()), quad(box, Color::white().withAlpha(0.7f), "ui/circle")},
        platform->viewport.canvas());
    EXPECT_GE(std::ranges::min(whiteOnWhite.pixels), 0xFD);
}

TEST_F(DrawingTest, OnlyWhatIsOpaqueHidesWhatLiesUnderIt) {
    const DrawItem under = quad(Rect::around({}, {600, 600}), red);
    const Rect middle = Rect::around({}, {400, 400});
    // The window's centre; beside the middle, over `under`; a corner of the middle, outside a circle in it.
    const auto centre = [](const Picture& p) { return rgbAt(p, 400, 480); };
    // The middle reaches 100 pixels from the centre and `under` 150, so 125 lies between their
    // edges.
    const auto beside = [](const Picture& p) { return rgbAt(p, 400 + 125, 480); };
    // 95 pixels each way is inside the square of 100, but 134 from the centre and so outside the
    // circle of radius 100.
    const auto corner = [](const Picture& p) { return rgbAt(p, 400 + 95, 480 - 95); };

    const Picture covered = draw({under, quad(middle, Color::white())});
    EXPECT_EQ(centre(covered), 0xFFFFFFu);
    EXPECT_EQ(beside(covered), red.rgb());
    const Picture throughAVeil = draw({under, quad(middle, Color::white().withAlpha(0.9f))});
    EXPECT_EQ(centre(throughAVeil) >> 16, 0xFFu);
    // At 90 percent white over red, green is about 0.9 * 255 = 230, below 0xF0. Had the red been
    // skipped as hidden, the red channel above would fall short of 0xFF.
    EXPECT_LT(centre(throughAVeil) >> 8 & 0xFF, 0xF0u);
    const Picture roundArt = draw({under, quad(middle, Color::white(), "ui/circle")});
    EXPECT_EQ(centre(roundArt), 0xFFFFFFu);
    // The circle is opaque only in its middle, so its full box must not be taken as covering what
    // lies below.
    EXPECT_EQ(corner(roundArt), red.rgb());

    // What follows an opaque item is blended again.
    const unsigned pink = centre(draw({quad(middle, Color::white()), quad(middle, red.withAlpha(0.5f))}));
    EXPECT_GT(pink >> 16, 0xF0u);
    // Half red over white leaves green at about 128. Drawn without blending, it would be far from
    // that.
    EXPECT_NEAR(static_cast<int>(pink >> 8 & 0xFF), 0x80, 0x10);
}

TEST_F(DrawingTest, AGlyphStandsOnItsBaselineAndItsOutlineSurroundsIt) {
    constexpr float em = 300;
    // The box is one em square with its lower left corner at the origin, so the baseline lies at y
    // = 0 and the pen starts at x = 0.
    DrawItem letter = quad({{0, 0}, {em, em}}, red);
    letter.glyph = U'H';
    const Rect plain = redBox(draw({letter}));
    EXPECT_NEAR(plain.min.y, 0, 3);
    EXPECT_NEAR(plain.max.y, platform->fonts.capHeight() * em, 3);
    // An H is symmetric, so its middle lies at half of its advance.
    EXPECT_NEAR(plain.centre().x, platform->fonts.advance(U'H') * em / 2, 3);

    letter.outline = 0.06f;
    // The outline is a share of the em: 0.06 * 300 = 18 units on each side.
    const Vec2 margin = Vec2{em, em} * letter.outline;
    expectNear(redBox(draw({letter})), {plain.min - margin, plain.max + margin});
    // The gap between A and V is tightened, so the kerning is negative.
    EXPECT_LT(platform->fonts.kerning(U'A', U'V'), 0);
}

TEST_F(DrawingTest, ArtIsDrawnAlikeOnceTheAtlasHasGivenUpItsPageForNewArt) {
    DrawItem word = quad({{-300, 200}, {-200, 300}}, red);
    word.glyph = U'Q';
    // A stretched shape, a sprite with colours of its own and a glyph, to cover the different
    // kinds of art in the atlas.
    const DrawList shown{quad({{-400, -400}, {-100, -100}}, red, "ui/circle"),
                         quad({{100, -300}, {250, -150}}, Color::white(), "board/hex"), word};
    const Picture before = draw(shown);

    // Each size of every letter takes a place of its own, until the pages kept are full several times over.
    for (float em = 400; em > 280; em -= 20) {
        DrawList letters;
        // From A to z are 58 characters, and the loop has six sizes from 400 down to 300, which
        // makes 348 glyphs. They may lie on top of each other, since only their room in the atlas
        // matters.
        for (char32_t letter = U'A'; letter <= U'z'; ++letter) {
            DrawItem item = quad({{-500, -900}, {-500 + em, -900 + em}}, Color::white());
            item.glyph = letter;
            letters.push_back(item);
        }
        draw(letters);
    }

    const Picture after = draw(shown);
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    for (std::size_t i = 0; i < after.pixels.size(); ++i) {
        // Small differences are allowed, as the art may now lie elsewhere in the atlas. The
        // assertion stops at the first bad value instead of reporting up to three million of them.
        ASSERT_NEAR(after.pixels[i], before.pixels[i], 8) << "at pixel " << i / 4;
    }
}

TEST_F(DrawingTest, AFrameThatGivesUpAPageOfItsOwnTextDrawsAsInAFreshCache) {
    const auto letters = [](float em, float y, char32_t from, char32_t to) {
        DrawList list;
        for (char32_t letter = from; letter <= to; ++letter) {
            // Letters follow each other at 0.3 em and overlap, so their order shows as well: at
            // size 400, A starts at -520 and B at -400.
            const float x = -520 + static_cast<float>(letter - from) * em * 0.3f;
            DrawItem item = quad({{x, y}, {x + em, y + em}}, letter % 2 ? red : Color::white());
            item.glyph = letter;
            // Letters whose code divides by 3 get an outline, so B (66) has one and A (65) has
            // none. Outlined and plain glyphs are thereby mixed within a frame.
            item.outline = letter % 3 ? 0 : 0.05f;
            list.push_back(item);
        }
        return list;
    };
    // Earlier frames fill the pages with letters of two sizes.
    for (const float em : {400.0f, 380.0f}) draw(letters(em, -900, U'A', U'z'));
    // This one shows words from both beside new letters that need a page of their own, so that one is given up while
    // it is being prepared, and its words are stored again and gathered onto the newest page.
    DrawList frame = letters(400, 600, U'a', U'k');
    for (const DrawItem& item : letters(380, 300, U'A', U'L')) frame.push_back(item);
    frame.push_back(quad({{200, 200}, {500, 500}}, Color::white(), "ui/circle"));
    // No letter of size 300 was drawn before, so these need new room while the ones above are
    // already placed.
    for (const DrawItem& item : letters(300, -100, U'A', U'z')) frame.push_back(item);
    // Letters from an earlier frame come once more after the new ones have claimed their room.
    for (const DrawItem& item : letters(400, -500, U'l', U'z')) frame.push_back(item);
    const Picture churned = draw(frame);

    // A new platform has an empty atlas, so nothing is given up before this drawing of the same
    // list.
    reopen();
    const Picture fresh = draw(frame);
    ASSERT_EQ(churned.pixels.size(), fresh.pixels.size());
    for (std::size_t i = 0; i < fresh.pixels.size(); ++i) {
        ASSERT_NEAR(churned.pixels[i], fresh.pixels[i], 8) << "at pixel " << i / 4;
    }
}

TEST_F(DrawingTest, AnAnimationsNextFrameIsMadeWhileThisOneShowsAndDrawnAsIfMadeWhenShown) {
    const std::vector<Sprite> frames{"fx/sparks_0", "fx/sparks_1"};
    Image animation;
    animation.setSize({600, 600});
    // A child with a picture that does not change, painted after its parent as the second item of
    // the list.
    animation.add<Image>(Sprite("ui/circle")).setSize({100, 100});
    const auto painted = [&] {
        DrawList list;
        Painter(list, Rect::around({}, {2000, 2000})).paint(animation);
        return list;
    };

    animation.showFrame(frames, 0);
    const DrawList first = painted();
    ASSERT_EQ(first.size(), 2u);
    // The item names the picture that follows, which is how the display learns what to prepare.
    EXPECT_EQ(first[0].next, frames[1]);
    EXPECT_FALSE(first[1].next) << "only the animation's own picture changes";
    draw(first);
    draw(first);

    animation.showFrame(frames, 1);
    const DrawList last = painted();
    // At the last picture there is no next one; the list does not wrap around to the first.
    EXPECT_FALSE(last[0].next);
    const Picture madeAhead = draw(last);
    reopen();
    // Exact equality, with no tolerance: the picture made ahead and the one made on demand must be
    // the same to the byte.
    EXPECT_EQ(draw(last).pixels, madeAhead.pixels);
}

TEST_F(DrawingTest, PicturesMadeAheadOfAMissingOneLeaveTheRoomOfLargePicturesAsItWas) {
    // The frames shown are missing, so nothing large is kept while the frames asked for ahead fill the room.
    DrawList list;
    for (const char* next : {"fx/sparks_1", "fx/sparks_2", "fx/sparks_3", "fx/sparks_4"}) {
        DrawItem item = quad({{-500, -900}, {500, 900}}, red, "no/such");
        item.next = Sprite(next);
        list.push_back(item);
    }
    for (int frame = 0; frame < 3; ++frame) draw(list);
    // After the three frames, an ordinary quad must still appear in its place, and alone.
    expectNear(redBox(draw({quad({{0, 0}, {100, 100}}, red)})), {{0, 0}, {100, 100}});
}

TEST_F(DrawingTest, AMissingSpriteIsLoggedAndTheRestIsDrawn) {
    const Rect box{{0, 0}, {100, 100}};
    // The missing sprite must leave its box empty. A plain red quad in its stead would move the
    // corner to -200.
    expectNear(redBox(draw({quad({{-200, -200}, {0, 0}}, red, "no/such"), quad(box, red)})), box);
    EXPECT_THAT(logged(), testing::HasSubstr("no/such"));
}

TEST_F(DrawingTest, PicturesSurviveEncodingAndBadOnesAreRefused) {
    Pictures& pictures = platform->pictures;
    Stage stage;
    // Red covers 0 to 100 in both directions, and the capture reaches from -100 to 100 in height,
    // so its upper half is red and its lower half is not.
    stage.scene().addAt<Image>({50, 50}, {100, 100}, Sprite(), red);
    const PicturePtr captured = pictures.capture({{0, -100}, {60, 100}});
    // 60 units at two units per pixel.
    ASSERT_EQ(captured->width, 30);
    EXPECT_EQ(rgbAt(*captured, 15, 10), red.rgb());
    EXPECT_NE(rgbAt(*captured, 15, 90), red.rgb());

    const std::string png = pictures.encodePng(*captured);
    EXPECT_EQ(pictures.decode(png)->pixels, captured->pixels);
    // JPEG loses detail, so only the size is compared; PNG above must return the same bytes.
    EXPECT_EQ(pictures.decode(pictures.encodeJpeg(*captured))->height, captured->height);

    // A sound PNG that is refused for its width alone.
    const std::string tooWide = pictures.encodePng({9000, 1, std::vector<std::uint8_t>(9000 * 4)});
    for (const std::string& bad :
         {std::string(), std::string("<svg/>"), std::string("GIF89a"), png.substr(0, 60), tooWide}) {
        EXPECT_FALSE(pictures.decode(bad));
    }
}

TEST_F(DrawingTest, APictureCanBeDecodedAndShrunkOffTheMainThread) {
    Pictures& pictures = platform->pictures;
    Picture wide{1200, 600, std::vector<std::uint8_t>(std::size_t{1200} * 600 * 4, 200)};
    std::vector<PicturePtr> answers;
    const auto note = [&](const PicturePtr& picture) { answers.push_back(picture); };
    // What is made of a picture on the worker is what the main thread gets; nothing is made of one that is refused.
    int made = 0;
    const auto cropped = [&](const PicturePtr& picture) {
        ++made;
        return std::make_shared<const Picture>(Picture{1, 1, {picture->pixels.begin(), picture->pixels.begin() + 4}});
    };
    // The limit applies to the shorter side: 1200 x 600 becomes 300 x 150. With 800, the shorter
    // side of 600 is already below it and the picture stays as it is.
    pictures.decodeSmall(pictures.encodePng(wide), 150, {}, note);
    pictures.decodeSmall(pictures.encodePng(wide), 800, {}, note);
    pictures.decodeSmall("GIF89a", 150, cropped, note);
    pictures.decodeSmall(pictures.encodePng(wide), 150, cropped, note);
    EXPECT_TRUE(answers.empty()) << "answered before a later frame";
    // The callbacks refer to locals of this test, so the answers have to be in before it returns.
    settle();

    // Answers come in the order of the requests, also for the refused one, which the checks by
    // index rely on.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(std::pair(answers[0]->width, answers[0]->height), std::pair(300, 150));
    // Pixel 1000 of the smaller picture: shrinking an even colour must not change it.
    EXPECT_EQ(answers[0]->pixels.at(4 * 1000), 200);
    EXPECT_EQ(answers[1]->width, 1200) << "never enlarged";
    EXPECT_FALSE(answers[2]);
    // The refused picture never reached the cropping function, so it ran once for two requests.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(answers[3]->pixels, std::vector<std::uint8_t>(4, 200));
}

TEST(PixelsTest, TheInkedBoxHoldsEveryPixelThatIsNotWhollyClear) {
    struct Case {
        std::vector<std::pair<int, int>> inked;
        std::array<int, 4> box;
    };
    // Boxes are x, y, width and height. Ink at (4, 0) and (0, 3) spans columns 0 to 4 and rows 0
    // to 3, thus 5 x 4. In the last case the second row widens the box on both sides, so the first
    // row alone cannot settle its width.
    const Case cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{3, 2}}, {3, 2, 1, 1}},
        {{{4, 0}, {0, 3}}, {0, 0, 5, 4}},
        {{{2, 1}, {1, 2}, {3, 2}}, {1, 1, 3, 2}},
        {{{1, 0}, {0, 1}, {4, 1}}, {0, 0, 5, 2}},
    };
    for (const Case& c : cases) {
        Picture picture = pixels::blank(5, 4);
        // Only the alpha byte is set, to 1 of 255: the faintest trace counts. For (3, 2) that is
        // byte (2 * 5 + 3) * 4 + 3 = 55.
        for (const auto& [x, y] : c.inked) picture.pixels[static_cast<std::size_t>(y * 5 + x) * 4 + 3] = 1;
        const SDL_Rect box = pixels::inked(picture);
        EXPECT_EQ((std::array{box.x, box.y, box.w, box.h}), c.box) << c.inked.size() << " inked";
    }
}

TEST_F(DrawingTest, KeptArtIsServedOnlyForTheSameSourceInkSizeAndColours) {
    const auto boxesOf = [](const pixels::Prepared& raster) {
        std::vector<int> boxes;
        for (const SDL_Rect& box : {raster.opaque, raster.inked, raster.clear})
            boxes.insert(boxes.end(), {box.x, box.y, box.w, box.h});
        return boxes;
    };
    const RasterCache cache(folder / "art");
    const pixels::Prepared fresh = pixels::prepared(art::rasterise("board/hex", red.rgb(), 40, 30), true);
    // The first visit finds an empty folder, draws the art and keeps it; the second is served from
    // there. Both must equal the art drawn without a cache.
    for (int visit = 0; visit < 2; ++visit) {
        const pixels::Prepared served = art::readied("board/hex", red.rgb(), 40, 30, true, cache);
        EXPECT_EQ(served.padded.pixels, fresh.padded.pixels) << "visit " << visit;
        EXPECT_EQ(boxesOf(served), boxesOf(fresh)) << "visit " << visit;
    }
    const auto hex = files::read(art::pathOf("board/hex"));
    ASSERT_TRUE(hex);
    EXPECT_TRUE(cache.find(*hex, red.rgb(), 40, 30, true)) << "kept at the first visit";
    EXPECT_NE(art::readied("board/hex", red.rgb(), 40, 30, false, cache).padded.pixels, fresh.padded.pixels)
        << "straight colours are kept apart";

    const std::string source = "<svg/>";
    // The kept picture has a border of one pixel, so 4 x 3 belongs to art of 2 x 1, the size asked
    // for below. The box with negative sides must come back unchanged too.
    const pixels::Prepared kept{{4, 3, std::vector<std::uint8_t>(48, 9)}, {1, 1, 2, 1}, {0, 0, 4, 3}, {2, 2, -1, -1}};
    cache.keep(source, 7, true, kept);
    const auto found = cache.find(source, 7, 2, 1, true);
    ASSERT_TRUE(found);
    EXPECT_EQ(boxesOf(*found), boxesOf(kept));
    // Each lookup changes one part of the key: the ink, the size with its sides swapped, the kind
    // of colours, and one space in the source.
    EXPECT_FALSE(cache.find(source, 8, 2, 1, true));
    EXPECT_FALSE(cache.find(source, 7, 1, 2, true));
    EXPECT_FALSE(cache.find(source, 7, 2, 1, false));
    EXPECT_FALSE(cache.find("<svg />", 7, 2, 1, true));
    // A box beyond its picture would have the renderer take the art as opaque, clear or inked where it is not.
    constexpr int most = std::numeric_limits<int>::max();
    // The first box is one pixel too wide for a picture of 4. In the second, 1 plus the largest
    // int would overflow, so the check must not simply add them. The third starts outside although
    // it has no height.
    for (const SDL_Rect& box : {SDL_Rect{0, 0, 5, 3}, SDL_Rect{1, 0, most, 3}, SDL_Rect{9, 9, 2, 0}}) {
        const pixels::Prepared wrong{kept.padded, box, kept.inked, kept.clear};
        // Ink 6 keeps these entries apart from the sound one under ink 7, which is looked up again
        // below.
        cache.keep(source, 6, true, wrong);
        EXPECT_FALSE(cache.find(source, 6, 2, 1, true)) << box.x << ", " << box.w << ", " << box.h;
    }

    // A file cut short, say by a full disk, is passed over.
    for (const auto& file : std::filesystem::directory_iterator(folder / "art")) {
        // One missing byte is enough for a kept file to be refused.
        std::filesystem::resize_file(file.path(), std::filesystem::file_size(file.path()) - 1);
    }
    EXPECT_FALSE(cache.find(source, 7, 2, 1, true));
    // A cache that cannot serve costs only time: the art is drawn anew and comes out the same.
    EXPECT_EQ(art::readied("board/hex", red.rgb(), 40, 30, true, cache).padded.pixels, fresh.padded.pixels);
}

}  // namespace
}  // namespace solvary
