#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "drive/Journeys.h"
#include "drive/Samples.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"
#include "support/GameTest.h"

namespace solvary {
namespace {

/// Where the last frame is kept: the back buffer, which off screen is never swapped, or a frame layer of our own.
class DrawingOverTheLastFrame : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    DrawingOverTheLastFrame() { ::setenv("SOLVARY_KEPT_FRAME", GetParam(), 1); }
    ~DrawingOverTheLastFrame() override { ::unsetenv("SOLVARY_KEPT_FRAME"); }
};

/// Each frame is shown as the window shows it, over the last, and then drawn whole; the two must be the same to the
/// last pixel. Sprites turn, slide and scale by fractions of a pixel in a game and on every screen.
TEST_P(DrawingOverTheLastFrame, GivesTheSamePixelsAsDrawingWhole) {
    options.size = Viewport{540, 960};
    startAtHome();
    Display& display = platform().display();
    DrawList list;
    int frames = 0;
    int differing = 0;
    std::string firstDifference;
    game().afterFrame = [&] {
        stage().paint(list);
        const int drawnInPart = display.framesDrawnInPart();
        display.show(list);
        ++frames;
        // A whole frame in the back buffer is drawn as a photograph is.
        if (display.framesDrawnInPart() == drawnInPart && std::string_view(GetParam()) != "layer") return;
        const Picture shown = display.lastShown();
        const Picture whole = display.photograph(list);
        if (shown.pixels == whole.pixels || differing++ > 0) return;
        std::size_t at = 0;
        while (shown.pixels[at] == whole.pixels[at]) ++at;
        const auto pixel = static_cast<int>(at / 4);
        firstDifference =
            fmt::format("frame {} in {} at {}, {}", frames, scene(), pixel % shown.width, pixel / shown.width);
    };
    journeys::keepPlaying(game(), 12);
    for (const auto& [type, sample] : sampleScreens()) {
        solvary::screens().pushScreen(type, sample);
        wait(0.6);
        while (solvary::screens().stackCount() > 0) {
            solvary::screens().popScreen(solvary::screens().openScreens().back()->type());
        }
        wait(0.2);
    }
    game().afterFrame = nullptr;

    EXPECT_EQ(differing, 0) << firstDifference;
    // Most frames change little, and are drawn only where they do.
    EXPECT_GT(display.framesDrawnInPart(), frames / 2) << frames;
}

INSTANTIATE_TEST_SUITE_P(Kept, DrawingOverTheLastFrame, testing::Values("back-buffer", "layer"));

}  // namespace
}  // namespace solvary
