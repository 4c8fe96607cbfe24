#pragma once

#include <future>
#include <memory>
#include <mutex>

#include "platform/Picture.h"
#include "platform/engine/Fonts.h"

namespace solvary {

/// A white glyph with a clear margin.
struct GlyphPicture {
    Picture picture;
    /// From the pen's place on the baseline to the picture's top left corner, in pixels, y upward.
    Vec2 offset;
};

/// The game's font, and the fallback for characters that it lacks.
class TtfFonts : public Fonts {
public:
    /// Throws when the fonts are not installed.
    TtfFonts();
    ~TtfFonts() override;

    float advance(char32_t glyph) override;
    float kerning(char32_t left, char32_t right) override;
    float capHeight() override;

    /// As many threads as this may rasterise at once, each in a lane of its own, while nothing else uses the fonts.
    static constexpr int lanes = 4;
    /// Empty for a glyph without ink.
    GlyphPicture rasterise(char32_t glyph, int emPixels, int outlinePixels, int lane = 0);

private:
    struct State;
    State& state();

    /// The font is read while the window opens, and waited for at its first use.
    std::future<std::unique_ptr<State>> loading;
    /// Lanes may be first to ask.
    std::once_flag loadedOnce;
    std::unique_ptr<State> loaded;
};

}  // namespace solvary
