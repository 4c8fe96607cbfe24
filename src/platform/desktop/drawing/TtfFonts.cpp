#include "platform/desktop/drawing/TtfFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/Files.h"
#include "platform/desktop/drawing/Pixels.h"

namespace solvary {
namespace {

constexpr const char* mainFontPath = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* fallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
/// Measurements come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int measuringSize = 1000;
constexpr char32_t replacementCharacter = 0xFFFD;

/// Opening and closing a font change the library's own lists, which two threads may not do at once.
std::mutex& fontsOpening() {
    static std::mutex mutex;
    return mutex;
}

void closeFont(TTF_Font* font) {
    const std::scoped_lock lock(fontsOpening());
    TTF_CloseFont(font);
}

using Font = sdl::Handle<TTF_Font, closeFont>;

struct Library {
    Library() {
        if (TTF_Init() != 0) sdl::fail("cannot start the font library");
    }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

Font open(const char* path) {
    const std::scoped_lock lock(fontsOpening());
    Font font(TTF_OpenFont(path, measuringSize));
    if (!font) sdl::fail(std::string("cannot open the font ") + path);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

bool has(const Font& font, char32_t glyph) {
    return TTF_GlyphIsProvided32(font.get(), glyph) != 0;
}

/// The typeface, and the fallback opened on first need (that takes 10 ms, and most runs never do). A font serves one
/// thread at a time, and resizing one would spoil measurements taken with it, so those are taken apart from drawing.
struct Faces {
    Font main = open(mainFontPath);
    Font fallback;

    std::pair<const Font&, char32_t> resolve(char32_t glyph) {
        if (has(main, glyph)) return {main, glyph};
        if (!fallback) fallback = open(fallbackFontPath);
        return {fallback, has(fallback, glyph) ? glyph : replacementCharacter};
    }
};

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics metricsOf(const Font& font, char32_t glyph) {
    Metrics m;
    TTF_GlyphMetrics32(font.get(), glyph, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
}

float inEms(int measured) {
    return static_cast<float>(measured) / measuringSize;
}

/// Cuts the ink out of a rendered line of text, with one clear pixel all round.
GlyphPicture cropped(const SDL_Surface& line, SDL_Point pen) {
    const auto coverage = [&line](int x, int y) {
        return static_cast<const std::uint8_t*>(line.pixels)[y * line.pitch + x];
    };
    SDL_Point min{line.w, line.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (coverage(x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), y};
        }
    }
    if (max.x < 0) return {};

    const SDL_Rect box{min.x - 1, min.y - 1, max.x - min.x + 3, max.y - min.y + 3};
    GlyphPicture glyph{pixels::blank(box.w, box.h),
                       {static_cast<float>(box.x - pen.x), static_cast<float>(pen.y - box.y)}};
    std::uint8_t* out = glyph.picture.pixels.data();
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x, out += pixels::channels) {
            out[0] = out[1] = out[2] = 255;
            out[3] = x >= min.x && x <= max.x && y >= min.y && y <= max.y ? coverage(x, y) : 0;
        }
    }
    return glyph;
}

}  // namespace

struct TtfFonts::State {
    Library library;
    Faces measuring;
    /// The first lane's fonts are opened with the rest, another's on its first use, on its own thread.
    std::array<std::optional<Faces>, lanes> drawing{Faces()};
    float capHeight = inEms(metricsOf(measuring.main, U'H').top);
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

TtfFonts::TtfFonts() {
    for (const std::string path : {mainFontPath, fallbackFontPath}) {
        if (!files::exists(path)) throw std::runtime_error("the font " + path + " is not installed");
    }
    loading = std::async(std::launch::async, [] { return std::make_unique<State>(); });
}

TtfFonts::~TtfFonts() = default;

TtfFonts::State& TtfFonts::state() {
    std::call_once(loadedOnce, [this] { loaded = loading.get(); });
    return *loaded;
}

float TtfFonts::advance(char32_t glyph) {
    const auto [entry, isNew] = state().advances.try_emplace(glyph);
    if (isNew) {
        const auto [font, shown] = state().measuring.resolve(glyph);
        entry->second = inEms(metricsOf(font, shown).advance);
    }
    return entry->second;
}

float TtfFonts::kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = state().kernings.try_emplace(std::uint64_t{left} << 32 | right);
    const Font& main = state().measuring.main;
    if (isNew && has(main, left) && has(main, right)) {
        entry->second = inEms(TTF_GetFontKerningSizeGlyphs32(main.get(), left, right));
    }
    return entry->second;
}

float TtfFonts::capHeight() {
    return state().capHeight;
}

GlyphPicture TtfFonts::rasterise(char32_t glyph, int emPixels, int outlinePixels, int lane) {
    auto& faces = state().drawing.at(static_cast<std::size_t>(lane));
    if (!faces) faces.emplace();
    const auto [drawing, shown] = faces->resolve(glyph);
    TTF_Font* font = drawing.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, emPixels);
    // The library shifts a glyph that would stick out of the line to the left or at the top.
    const Metrics plain = metricsOf(drawing, shown);
    const SDL_Point pen{std::max(0, -plain.left) + outlinePixels,
                        std::max(TTF_FontAscent(font), plain.top) + outlinePixels};

    TTF_SetFontOutline(font, outlinePixels);
    // In a shaded surface each pixel's palette index is its coverage.
    const sdl::Surface line(TTF_RenderGlyph32_Shaded(font, shown, {255, 255, 255, 255}, {0, 0, 0, 255}));
    return line ? cropped(*line, pen) : GlyphPicture();
}

}  // namespace solvary
