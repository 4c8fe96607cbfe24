// What needs the real frame loop: the start, memory and idling.

#include <sys/resource.h>

#include <ctime>
#include <filesystem>

#include "app/Application.h"
#include "bench/Bench.h"
#include "bench/Measures.h"
#include "bench/Timing.h"
#include "drive/Bot.h"
#include "drive/ChildProcess.h"
#include "drive/Journeys.h"
#include "platform/Text.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/WindowPlatform.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary::bench {
namespace {

constexpr double timesTheBareWindow = 1.5;
// Odd, so that the median is one real run: `percentile` takes index 0.5 x 9 = 4, the fifth of the
// nine sorted times.
constexpr int starts = 9;

// The members' order matters: the platform is made first, then the application, and last the loop,
// which takes the stage and the platform's display and audio. They go in reverse.
struct WindowedGame {
    WindowedGame(const std::string& dataFolder, Viewport size)
        : platform({.dataFolder = dataFolder, .size = size}), application{size.pixels(), ""} {
        // The constructor returns only once the home scene is up, so each measure starts from
        // there.
        do {
            loop.turn();
        } while (stage().sceneName() != "Home");
    }

    void runFor(double seconds) {
        for (const double end = platform.clock.uptime() + seconds; platform.clock.uptime() < end;) loop.turn();
    }

    WindowPlatform platform;
    Application application;
    FrameLoop loop{stage(), platform.display, platform.audio};
};

/// Milliseconds until the program's first line, and that line.
std::pair<double, std::string> firstLineOf(const std::vector<std::string>& command) {
    // Outlives the timed lambda, so the clock covers the launch and the wait for the line, but not
    // the program's way out. A program that ends without a line makes `value` throw.
    std::optional<ChildProcess> child;
    std::string line;
    const double time = millisecondsFor([&] { line = child.emplace(command).readLine().value(); });
    // Lets the program close down by itself; the destructor alone would kill it midway.
    child->succeeded();
    return {time, line};
}

// Linux counts `ru_maxrss` in KiB, as the highest point of the whole process so far, so nothing
// larger may run in this process beforehand. Child processes are not in it.
double peakMebibytesAfterEverything(Viewport size) {
    constexpr int framesPerDrawing = 10;
    Bench bench(size);
    int frame = 0;
    bench.driver.afterFrame = [&] {
        if (++frame % framesPerDrawing == 0) bench.draw();
    };
    journeys::enterGame(bench.driver);
    bench.visitEveryScreen();
    Bot(bench.driver, Bot::Style::Careless).play(1000);
    bench.driver.wait(3);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Both values are in `unit`. With 450 against 300 it reads "450 ms = 1.50 x 300" and is met, as
// the limit itself still counts.
Result againstBare(const char* what, double ours, double bare, const char* unit) {
    return {what, fmt::format("{:.0f} {} = {:.2f} x {:.0f}", ours, unit, ours / bare, bare),
            fmt::format("{} x the bare window", timesTheBareWindow), ours <= timesTheBareWindow * bare};
}

// `std::clock` adds up the processor time of all threads, not the time that passes: 0.04 s of it
// over the 5 s are 0.8 %. Even one frame shown is a miss.
Result idleFor(const char* what, WindowedGame& game) {
    constexpr double seconds = 5;
    const int framesBefore = game.loop.framesShown();
    const std::clock_t before = std::clock();
    game.runFor(seconds);
    const double percent = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds;
    const int frames = game.loop.framesShown() - framesBefore;
    return {what, fmt::format("{} frames, {:.2f} %", frames, percent), "no frame, 1 % of a core",
            frames == 0 && percent < 1};
}

/// The share of a core that the window took for a second, with the frames that it showed, against the bare window's.
Result busyFor(const char* what, WindowedGame& game, double bareWindowPercent, double timesBare,
               const std::string& budget = fmt::format("{} x the bare window", timesTheBareWindow)) {
    constexpr double seconds = 1;
    const int framesBefore = game.loop.framesShown();
    const std::clock_t before = std::clock();
    game.runFor(seconds);
    const double percent = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds;
    // `budget` is only text: a caller with another `timesBare` must pass words that fit it. The
    // share can go beyond 100 %, as threads on several cores add up.
    return {what,
            fmt::format("{:.0f} % in {} frames = {:.2f} x {:.0f} %", percent, game.loop.framesShown() - framesBefore,
                        percent / bareWindowPercent, bareWindowPercent),
            budget, percent <= timesBare * bareWindowPercent};
}

// The order is what the bare program reads: sprite, width, height. A further argument, the seconds
// to draw for, makes it print its share of a core in place of its memory.
std::vector<std::string> bareWindow(Viewport size) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return {self.parent_path() / "solvary-bare-window", packagedAssetsFolder() + "/art/board/block_a.svg",
            std::to_string(size.width), std::to_string(size.height)};
}

}  // namespace

void startToHome(const std::string& dataFolder, Viewport size) {
    const WindowedGame game(dataFolder, size);
    std::puts("home");
    // Into a pipe, stdout is buffered in full, so without the flush the line would leave only at
    // exit, and the closing of the game would count as start time.
    std::fflush(stdout);
}

Results startAndMemory(Viewport size) {
    const TemporaryFolder data;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string sizeText = fmt::format("{}x{}", size.width, size.height);
    const std::vector<std::string> game{self, "--start-to-home", data.path(), "--size", sizeText};
    const std::vector<std::string> bare = bareWindow(size);
    // The first runs install the game and fill the system's caches.
    firstLineOf(game);
    firstLineOf(bare);
    std::vector<double> gameTimes, bareTimes, bareSizes;
    for (int run = 0; run < starts; ++run) {
        gameTimes.push_back(firstLineOf(game).first);
        // One run gives both figures: the time to its line and, in that line, its peak memory in
        // KiB.
        const auto [time, kibibytes] = firstLineOf(bare);
        bareTimes.push_back(time);
        bareSizes.push_back(text::toDouble(kibibytes).value() / 1024);
    }
    return {
        againstBare("process start to the home screen", percentile(gameTimes, 0.5), percentile(bareTimes, 0.5), "ms"),
        againstBare("peak memory: a game and every screen", peakMebibytesAfterEverything(size),
                    percentile(bareSizes, 0.5), "MiB")};
}

Results idling(Viewport size) {
    const TemporaryFolder data;
    WindowedGame game(data.path(), size);
    game.platform.audio.setOpen(true);
    screens().pushScreen(ScreenType::Settings, SettingsData{});
    // Lets the screen finish opening, for a single frame during the count would miss the budget.
    game.runFor(4);
    Results results{idleFor("nothing changes (the settings)", game)};
    game.platform.audio.setOpen(false);
    stage().setPaused(true);
    results.push_back(idleFor("minimised", game));
    return results;
}

Results animation(Viewport size) {
    constexpr double settling = 3;
    std::vector<std::string> bare = bareWindow(size);
    // Switches the bare program to drawing for one second, the same span that `busyFor` counts.
    bare.emplace_back("1");
    const double barePercent = text::toDouble(firstLineOf(bare).second).value();

    const TemporaryFolder data;
    WindowedGame game(data.path(), size);
    game.runFor(settling);
    // The rays behind the home screen turn, and with them every pixel changes.
    const double homeTimesBare = size.width < 1000 ? 6 : 10;
    Results results{busyFor("a second of the home screen", game, barePercent, homeTimesBare,
                            "6 x the bare window; 10 x at 1080 x 1920")};

    journeys::storeGame(journeys::gameAt(6));
    stage().loadScene("Game");
    do {
        game.loop.turn();
    } while (stage().sceneName() != "Game");
    game.runFor(settling);
    // A tap puts the prompt to start away, as a player does before thinking about a move.
    stage().input().pointerDown({});
    // Gives the press a frame of its own before the release.
    game.loop.turn();
    stage().input().pointerUp();
    game.runFor(settling);
    results.push_back(busyFor("a second of a game at rest", game, barePercent, timesTheBareWindow));

    screens().pushScreen(ScreenType::PauseScreen, PauseScreenData{});
    game.runFor(settling);
    results.push_back(busyFor("a second of the pause screen", game, barePercent, timesTheBareWindow));
    return results;
}

}  // namespace solvary::bench
