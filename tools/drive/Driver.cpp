/*
 * Runs the game without a window and answers text commands with JSON. A command line is parsed,
 * looked up in the command table and run against this object, and a failure becomes an answer
 * instead of an exception. Game time passes in frame(), which moves the clock, steps the stage,
 * saves the preferences and then calls the afterFrame hook; wait(), waitUntil() and background()
 * go through it, so the hook sees their frames too.
 */
#include "drive/Driver.h"

#include <cmath>
#include <thread>
#include <utility>

#include "app/Application.h"
#include "drive/commands/Commands.h"
#include "platform/engine/Stage.h"

namespace solvary {

Driver::Driver(const RunOptions& options)
    : platform(options),
      application(std::make_unique<Application>(platform.viewport.pixels(), options.cloud)),
      atDevicePace(options.atDevicePace) {
    for (const Attachment attach : commandTable().attachments) attach(*this);
}

Driver::~Driver() {
    // This runs before any member is destroyed, so the application and the platform still exist
    // when the stage hears of the quit.
    stage().notifyQuit();
}

Json Driver::run(std::string_view line) {
    try {
        Arguments arguments(line);
        Json answer = Json::object();
        // The handler fills the answer in place. If it throws, what it filled so far is dropped,
        // and the save below is skipped.
        commandTable().find(arguments)(*this, arguments, answer);
        answer["ok"] = true;
        prefs().save();
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Driver::state() {
    Json fields = Json::object();
    for (const StateFields describe : commandTable().stateFields) describe(*this, fields);
    return fields;
}

void Driver::frame() {
    ++frameCount;
    if (atDevicePace) {
        const TimeSpan sinceLast = awaitFrame();
        platform.clock.advance(sinceLast);
        stage().step(static_cast<float>(sinceLast.totalSeconds()));
    } else {
        // A frame is no whole number of ticks; sixty of them still make exactly one second.
        const auto ticksAt = [](std::int64_t frames) { return frames * TimeSpan::ticksPerSecond / framesPerSecond; };
        platform.mainQueue.waitForWork();
        // The step is the difference of two running totals, so rounding never adds up: with 100
        // ticks to a second the first frames would get 1, 2 and 2.
        platform.clock.advance({ticksAt(frameCount) - ticksAt(frameCount - 1)});
        stage().step(1.0f / framesPerSecond);
    }
    prefs().save();
    if (afterFrame) afterFrame();
}

TimeSpan Driver::awaitFrame() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    // As the window's frame loop: after a stall the game goes on where it was instead of leaping ahead.
    constexpr auto shortestFrame = duration_cast<steady_clock::duration>(duration<double>(1.0 / framesPerSecond));
    constexpr auto longestFrame = milliseconds(100);
    std::this_thread::sleep_until(lastFrameAt + shortestFrame);
    const auto now = steady_clock::now();
    // The exchange makes this moment the start of the next measurement. A stall of two seconds
    // counts as 100 ms.
    const auto sinceLast = std::min<steady_clock::duration>(now - std::exchange(lastFrameAt, now), longestFrame);
    return {duration_cast<Ticks>(sinceLast).count()};
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: 0.01 seconds is 0.6 frames and runs one, 0.008 seconds runs none.
    for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames) frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Tested before each frame, so a condition that already holds costs no frame; the test after
    // the loop catches one met by the last frame.
    for (auto frames = std::llround(maxSeconds * framesPerSecond); frames > 0 && !condition(); --frames) frame();
    return condition();
}

void Driver::background(double seconds) {
    stage().setFocused(false);
    stage().setPaused(true);
    prefs().save();
    if (seconds >= 0) {
        platform.clock.advance(TimeSpan::seconds(seconds));
    } else {
        platform.clock.set(platform.clock.now() + TimeSpan::seconds(seconds));
    }
    stage().setPaused(false);
    stage().setFocused(true);
    frame();
}

}  // namespace solvary
