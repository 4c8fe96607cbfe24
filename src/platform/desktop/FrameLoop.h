#pragma once

#include "platform/engine/DrawList.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace solvary {

class Display;
class MixerAudio;
class Stage;

/// Feeds the stage the window's events and real time, and shows a frame whenever it differs from the last.
class FrameLoop {
public:
    FrameLoop(Stage& stage, Display& display, MixerAudio& audio) : stage(stage), display(display), audio(audio) {}

    /// From this call on SIGINT, SIGTERM and SIGHUP end `run` instead of the process.
    static void catchSignals();

    /// Returns when the window is closed or the process is asked to end.
    void run();
    /// One turn of `run`: the pending events, a frame, and the wait for the next. False once it is time to quit.
    bool turn();

    int framesShown() const { return shownCount; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setPaused(bool paused);
    void showIfChanged();
    Vec2 onCanvas(int x, int y) const;

    Stage& stage;
    Display& display;
    MixerAudio& audio;
    DrawList shown;
    DrawList next;
    double lastFrameAt = 0;
    double lastActiveAt = 0;
    int shownCount = 0;
    bool mustShow = true;
    bool closed = false;
};

}  // namespace solvary
