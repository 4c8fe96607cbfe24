#pragma once

#include <chrono>
#include <memory>

#include "drive/Finger.h"
#include "drive/platform/VirtualPlatform.h"

namespace solvary {

class Application;

/// The whole game without a window, on a virtual clock. It starts at the splash scene and quits when it is destroyed.
class Driver {
public:
    static constexpr int framesPerSecond = 60;

    explicit Driver(const RunOptions& options);
    ~Driver();

    /// Runs one line of the command language, given in README.md, and gives its answer. Never throws.
    Json run(std::string_view line);
    /// The answer of `state`.
    Json state();

    /// Finishes the work on other threads, then runs one frame; at a device's pace it waits for the frame's turn
    /// instead.
    void frame();
    void wait(double seconds);
    /// Runs frames until the condition holds. False when it still does not after that much game time.
    bool waitUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// Pauses, moves the clock (also backwards) and resumes.
    void background(double seconds);

    VirtualPlatform platform;
    Finger finger{[this] { frame(); }};
    /// For measuring and checking: runs after every frame.
    Action afterFrame;

private:
    /// Waits for the next frame's turn at a device's pace; answers the time since the last one.
    TimeSpan awaitFrame();

    std::unique_ptr<Application> application;
    std::int64_t frameCount = 0;
    const bool atDevicePace;
    std::chrono::steady_clock::time_point lastFrameAt = std::chrono::steady_clock::now();
};

}  // namespace solvary
