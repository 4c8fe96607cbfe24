#include "platform/desktop/FrameLoop.h"

#include <atomic>
#include <csignal>
#include <optional>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/desktop/Display.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Sdl.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

/// A little under a sixtieth of a second, so that a 60 Hz screen sets the pace where there is one.
constexpr double shortestFrame = 0.016;
/// Once nothing has happened for a while the loop turns less often; only timers are running then.
constexpr double drowsyAfter = 2;
constexpr double drowsyFrame = 0.05;
/// After a stall the game goes on where it was instead of leaping ahead.
constexpr double longestFrame = 0.1;
/// While minimised: how long a restore or a signal may go unnoticed.
constexpr Uint32 pausedWaitMs = 100;

std::atomic<bool> signalled = false;

std::optional<Key> editingKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

void FrameLoop::catchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = true; });
    // A write that fails is an error to report, not the end of the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

void FrameLoop::run() {
    if (!turn()) return;
    audio.setOpen(!stage.isPaused());
    while (turn()) {
    }
}

bool FrameLoop::turn() {
    if (stage.isPaused()) SDL_Delay(pausedWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    if (closed || signalled) return false;
    if (stage.isPaused()) return true;

    const Clock& clock = Clock::instance();
    const double now = clock.uptime();
    stage.step(static_cast<float>(std::min(now - std::exchange(lastFrameAt, now), longestFrame)));
    prefs().save();
    attempt([this] { showIfChanged(); });

    const double spare = (now - lastActiveAt > drowsyAfter ? drowsyFrame : shortestFrame) - (clock.uptime() - now);
    if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000));
    return true;
}

void FrameLoop::showIfChanged() {
    if (!mustShow && !stage.needsPaint()) return;
    stage.paint(next);
    // After a new size, an exposure or a restore the window may hold anything.
    const bool whole = std::exchange(mustShow, false);
    if (!whole && next == shown) return;
    shown.swap(next);
    display.show(shown, whole);
    ++shownCount;
    lastActiveAt = lastFrameAt;
}

Vec2 FrameLoop::onCanvas(int x, int y) const {
    return display.pointToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

void FrameLoop::handle(const SDL_Event& event) {
    lastActiveAt = lastFrameAt;
    Input& input = stage.input();
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: input.text(event.text.text); break;
        case SDL_MOUSEMOTION: input.pointerMove(onCanvas(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input.wheel(onCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerDown(onCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerUp();
            break;
        default: break;
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            stage.setWindowSize(display.viewport().pixels());
            mustShow = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: mustShow = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: stage.setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: stage.setFocused(false); break;
        default: break;
    }
}

void FrameLoop::handleKey(const SDL_KeyboardEvent& event) {
    // A held Escape must not close one screen after another.
    if (event.keysym.sym == SDLK_ESCAPE && event.repeat == 0) stage.input().backKey();
    if (const auto key = editingKey(event.keysym)) stage.input().key(*key);
}

void FrameLoop::setPaused(bool paused) {
    audio.setOpen(!paused);
    stage.setPaused(paused);
    prefs().save();
    mustShow = true;
}

}  // namespace solvary
