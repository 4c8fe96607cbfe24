#include "platform/desktop/Display.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/desktop/drawing/Art.h"
#include "platform/desktop/drawing/KeptFrame.h"
#include "platform/desktop/drawing/Pixels.h"
#include "platform/desktop/drawing/RasterCache.h"
#include "platform/desktop/drawing/Renderer.h"

namespace solvary {
namespace {

constexpr Viewport usualSize{540, 960};
constexpr Viewport smallestSize{180, 320};
constexpr int iconSide = 128;
/// Software OpenGL shades each frame on one thread per core by default. Every thread wakes for every frame, which for
/// a small window costs more than the threads save: at 540 x 960 four of them take less of the CPU than fifteen. Half
/// as many pixels to a thread made the heaviest frames at 1080 x 1920 late.
constexpr int pixelsPerRasteriser = 128 * 1024;
/// The oldest back buffer that is drawn over rather than whole.
constexpr std::size_t oldestBackBuffer = 4;

/// Rasters and textures come and go. Mapped on their own they go back to the system instead of leaving holes in the
/// heap, and the small blocks that OpenGL takes for every frame are kept at hand. The threads that rasterise art share
/// the one heap: a heap of their own each would keep up to the trim threshold of what they freed. Set as the program
/// is loaded, before any thread has taken a heap.
const bool allocatorTuned = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 1);
    return true;
}();

sdl::Subsystem startVideo(Display::Kind kind) {
    // A game that is left open should not keep the screen awake, or switch the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (kind == Display::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    return sdl::Subsystem(SDL_INIT_VIDEO);
}

Viewport sizeThatFitsTheScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return usualSize;
    // Leaves room for the title bar.
    const int height = std::max(smallestSize.height, screen.h * 9 / 10) / 16 * 16;
    return {height * usualSize.width / usualSize.height, height};
}

/// Read when OpenGL is loaded for the first window. A hardware driver ignores it, and a count the user set holds.
void shareShadingFor(Viewport size) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads =
        std::clamp((size.width * size.height + pixelsPerRasteriser - 1) / pixelsPerRasteriser, 1, cores);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

sdl::Window openWindow(const sdl::Subsystem& video, std::optional<Viewport> wanted) {
    if (!video) sdl::fail("there is no display");
    const Viewport size = wanted ? *wanted : sizeThatFitsTheScreen();
    shareShadingFor(size);
    // Hidden until there is a frame to show.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        sdl::Window window(SDL_CreateWindow("Solvary", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                            size.height, drawing | flags));
        if (window) return window;
    }
    sdl::fail("cannot open a window");
}

sdl::Renderer openRenderer(SDL_Window* window) {
    for (const Uint32 flags : {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, +SDL_RENDERER_SOFTWARE}) {
        if (sdl::Renderer renderer{SDL_CreateRenderer(window, -1, flags)}) return renderer;
    }
    sdl::fail("cannot draw in the window");
}

}  // namespace

struct Display::State {
    State(Kind kind, std::optional<Viewport> size, TtfFonts& fonts, std::string rasterFolder)
        : video(startVideo(kind)),
          window(openWindow(video, size)),
          backEnd(openRenderer(window.get())),
          kept(*backEnd, *window),
          renderer(*backEnd, fonts, std::move(rasterFolder)) {}

    /// The boxes to draw over the kept picture, which for a back buffer of some age is more than changed since the
    /// last frame; nothing to draw whole.
    std::optional<std::vector<SDL_Rect>> boxesToDraw(bool whole, Viewport size);
    Picture readBack(const SDL_Rect& box);

    sdl::Subsystem video;
    sdl::Window window;
    sdl::Renderer backEnd;
    KeptFrame kept;
    Renderer renderer;
    /// For the back buffer: the boxes of the frames shown last, the latest first; a whole frame as the window.
    std::deque<std::vector<SDL_Rect>> drawnLately;
    int drawnInPart = 0;
    /// Off screen, nothing waits for a frame to be drawn, so frames would pile up undrawn. A screen waits for each.
    bool headless = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    bool shown = false;
};

Display::Display(Kind kind, std::optional<Viewport> size, TtfFonts& fonts, std::string rasterFolder) {
    // The icon is drawn while the window and OpenGL start, which keep this thread busy for longer.
    std::future<Picture> icon;
    if (kind == Kind::Window) {
        icon = std::async(std::launch::async,
                          [] { return art::rasterise("ui/app_icon", Color::white().rgb(), iconSide, iconSide); });
    }
    state = std::make_unique<State>(kind, size, fonts, std::move(rasterFolder));
    const Picture iconPicture = icon.valid() ? icon.get() : Picture{};
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(state->window.get(), smallestSize.width, smallestSize.height);
    SDL_SetWindowIcon(state->window.get(), pixels::viewOf(iconPicture).get());
}

Display::~Display() = default;

Viewport Display::viewport() const {
    Viewport size;
    SDL_GetRendererOutputSize(state->backEnd.get(), &size.width, &size.height);
    return {std::max(1, size.width), std::max(1, size.height)};
}

Vec2 Display::pointToCanvas(Vec2 point) const {
    Viewport inPoints;
    SDL_GetWindowSize(state->window.get(), &inPoints.width, &inPoints.height);
    return inPoints.toCanvas(point);
}

std::optional<std::vector<SDL_Rect>> Display::State::boxesToDraw(bool whole, Viewport size) {
    auto boxes = whole || kept.kind() == KeptFrame::Kind::Nowhere ? std::nullopt : renderer.changes();
    if (kept.kind() != KeptFrame::Kind::BackBuffer) return boxes;
    const auto age = static_cast<std::size_t>(kept.backBufferAge());
    if (age == 0 || age > drawnLately.size() + 1) boxes.reset();
    // The back buffer lacks what the frames since it have drawn.
    for (std::size_t frame = 0; boxes && frame + 1 < age; ++frame) {
        boxes->insert(boxes->end(), drawnLately[frame].begin(), drawnLately[frame].end());
    }
    drawnLately.push_front(boxes.value_or(std::vector{SDL_Rect{0, 0, size.width, size.height}}));
    if (drawnLately.size() > oldestBackBuffer) drawnLately.pop_back();
    return boxes;
}

void Display::show(const DrawList& list, bool whole) {
    State& s = *state;
    const Viewport size = viewport();
    s.renderer.prepare(list, size);
    auto boxes = s.boxesToDraw(whole, size);
    if (!s.kept.start(size)) boxes.reset();
    if (boxes) ++s.drawnInPart;
    s.renderer.draw(boxes ? &*boxes : nullptr, s.kept.kind() == KeptFrame::Kind::Layer ? size.height : 0);
    s.kept.finish();
    s.renderer.keep();
    if (!std::exchange(state->shown, true)) SDL_ShowWindow(state->window.get());
    SDL_RenderPresent(state->backEnd.get());
    if (state->headless) {
        // Reading a pixel back waits for all that was asked of OpenGL before it.
        const SDL_Rect onePixel{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(state->backEnd.get(), &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
}

Picture Display::photograph(const DrawList& list, std::optional<Rect> canvasRegion) {
    State& s = *state;
    const Viewport size = viewport();
    s.renderer.render(list, size);
    // The back buffer now holds this list. One that is never swapped is still the one the next frame is drawn over.
    if (s.kept.kind() == KeptFrame::Kind::BackBuffer) {
        if (s.kept.neverSwaps()) {
            s.renderer.keep();
        } else {
            s.renderer.forget();
        }
    }
    return s.readBack(canvasRegion ? Renderer::pixelsOf(*canvasRegion, size) : SDL_Rect{0, 0, size.width, size.height});
}

int Display::framesDrawnInPart() const {
    return state->drawnInPart;
}

Picture Display::lastShown() {
    const Viewport size = viewport();
    return state->readBack({0, 0, size.width, size.height});
}

Picture Display::State::readBack(const SDL_Rect& box) {
    if (SDL_RectEmpty(&box)) return {};
    Picture picture = pixels::blank(box.w, box.h);
    if (SDL_RenderReadPixels(backEnd.get(), &box, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             box.w * pixels::channels) != 0) {
        sdl::fail("cannot read the frame");
    }
    return picture;
}

}  // namespace solvary
