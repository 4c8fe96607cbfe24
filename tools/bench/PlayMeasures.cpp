// What is measured while the driver plays: frames, speed, saves and growth.

#include <malloc.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "bench/Measures.h"
#include "bench/Timing.h"
#include "board/GameCore.h"
#include "drive/Journeys.h"
#include "foundation/state/UIGlobals.h"
#include "platform/engine/Stage.h"

namespace solvary::bench {
namespace {

Result atMost(const char* what, const std::vector<double>& samples, double budgetMs) {
    const double p99 = percentile(samples, 0.99);
    return {what,
            fmt::format("p99 {:.2f} ms (median {:.2f}, worst {:.1f})", p99, percentile(samples, 0.5),
                        percentile(samples, 1)),
            fmt::format("p99 {} ms", budgetMs), p99 <= budgetMs};
}

/// No frame may be late at 60 frames a second.
Result worstAtMost(const char* what, const std::vector<double>& samples, double budgetMs) {
    const double worst = percentile(samples, 1);
    return {what,
            fmt::format("worst {:.1f} ms (p99 {:.2f}, median {:.2f})", worst, percentile(samples, 0.99),
                        percentile(samples, 0.5)),
            fmt::format("worst {} ms", budgetMs), worst <= budgetMs};
}

/// Times every frame that the driver runs while it lives, input included, and `finish` after it.
class FrameTimer {
public:
    FrameTimer(Driver& driver, std::vector<double>& samples, const Action& finish) : driver(driver) {
        driver.afterFrame = [this, &samples, finish] {
            finish();
            samples.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - last).count());
            // The game never waits for its other threads.
            this->driver.platform.mainQueue.waitForWork();
            last = Stopwatch::now();
        };
    }
    FrameTimer(const FrameTimer&) = delete;
    ~FrameTimer() { driver.afterFrame = nullptr; }

private:
    using Stopwatch = std::chrono::steady_clock;

    Driver& driver;
    Stopwatch::time_point last = Stopwatch::now();
};

/// Leaves for the home screen, stores the game and opens it, and lets it settle before anything is timed.
void playStoredGame(Bench& bench, const SavedGame& game, const Action& finish) {
    stage().loadScene("Home");
    journeys::reachHome(bench.driver);
    journeys::storeGame(game);
    journeys::enterGame(bench.driver);
    bench.driver.wait(1);
    finish();
}

/// The longest cascade there is: a block that merges with a pair on each of its six sides, on a crowded board.
void timeCascade(Bench& bench, std::vector<double>& samples, const Action& finish) {
    constexpr int centre = 24;
    constexpr std::pair<int, int> pairs[] = {{23, 22}, {18, 12}, {19, 14}, {25, 26}, {30, 36}, {29, 34}};
    SavedGame game = journeys::gameAt(7);
    for (const int tile : {0, 1, 2, 3, 4, 5, 10, 16, 21, 27, 32, 38, 43}) game.blocksList[tile] = 3 + tile % 3;
    int exp = game.newBlockExp1 = 1;
    for (const auto& [inner, outer] : pairs) game.blocksList[inner] = game.blocksList[outer] = exp++;

    playStoredGame(bench, game, finish);

    const FrameTimer timer(bench.driver, samples, finish);
    bench.driver.run(fmt::format("drop {}", centre));
    if (!bench.driver.waitUntil([exp] { return GameCore::instance().board.values()[centre] == exp; })) {
        throw std::runtime_error("the cascade did not happen");
    }
    bench.driver.wait(1);
}

/// The missile on a crowded board: up to ten blocks burst at once.
void timeBursts(Bench& bench, std::vector<double>& samples, const Action& finish) {
    SavedGame game = journeys::gameAt(7);
    for (int tile = 0; tile < 40; ++tile) game.blocksList[tile] = 1 + tile % 6;

    playStoredGame(bench, game, finish);

    const FrameTimer timer(bench.driver, samples, finish);
    GameCore::instance().powerUps.onPowerUpOOMBClick();
    bench.driver.wait(3);
}

constexpr double frameAt60Hz = 16.7;

/// What is measured without drawing does not depend on the window.
constexpr Viewport anySize{540, 960};

}  // namespace

Results frames(Viewport size) {
    constexpr int cascades = 10;
    // A returning player has the art on disk: one visit of every screen lays it there.
    const TemporaryFolder art;
    {
        Bench earlier(size, art.path());
        earlier.driver.afterFrame = [&] { earlier.draw(); };
        earlier.visitEveryScreen();
    }
    // It was written in an earlier session, long since on the disk: were it still being written back, the game's own
    // durable saves would wait behind it.
    ::sync();
    Bench bench(size, art.path());
    std::vector<double> ownWork, wholeFrames, framedEffects, firstOpenings;
    for (int run = 0; run < cascades; ++run) timeCascade(bench, ownWork, [&] { stage().paint(bench.list); });
    for (int run = 0; run < 2; ++run) timeCascade(bench, wholeFrames, [&] { bench.draw(); });
    // The other look of the merge tails, and the missile's bursts, both drawn in frames.
    uiGlobals().isSpriteMergeAnim = true;
    timeCascade(bench, framedEffects, [&] { bench.draw(); });
    uiGlobals().isSpriteMergeAnim = false;
    for (int run = 0; run < 2; ++run) timeBursts(bench, framedEffects, [&] { bench.draw(); });
    {
        const FrameTimer timer(bench.driver, firstOpenings, [&] { bench.draw(); });
        bench.visitEveryScreen();
    }
    return {atMost("own work per frame, heaviest cascade", ownWork, 1),
            atMost("whole frame, heaviest cascade", wholeFrames, 16),
            atMost("whole frame, framed tails and bursts", framedEffects, 16),
            worstAtMost("whole frame, each screen's first opening", firstOpenings, frameAt60Hz)};
}

Results simulation() {
    constexpr double budget = 200;
    Bench bench(anySize);
    const double before = bench.driver.platform.clock.uptime();
    const double realMs = millisecondsFor([&] { journeys::keepPlaying(bench.driver, 1000); });
    const double speed = (bench.driver.platform.clock.uptime() - before) * 1000 / realMs;
    return {{"game time without drawing", fmt::format("{:.0f} x", speed), fmt::format("{} x real time", budget),
             speed >= budget}};
}

Results saving() {
    Bench bench(anySize);
    std::vector<double> samples;
    for (int save = 0; save < 500; ++save) {
        journeys::keepPlaying(bench.driver, 1);
        journeys::enterGame(bench.driver);
        samples.push_back(millisecondsFor([] {
            GameCore::instance().saveGame(false, false);
            prefs().save();
        }));
    }
    return {atMost("a durable save of game and profile", samples, 5)};
}

Results growth() {
    constexpr int movesPerLook = 100;
    constexpr double noise = 1.05;
    Bench bench(anySize);
    struct Peak {
        std::size_t heap = 0, nodes = 0;
    };
    // What is alive depends on the board and on the screens opened so far, so peaks over 1,000 moves are compared.
    const auto peakOver = [&](int moves) {
        Peak peak;
        for (; moves > 0; moves -= movesPerLook) {
            journeys::keepPlaying(bench.driver, movesPerLook, moves);
            bench.driver.platform.reports.take();
            peak.heap = std::max(peak.heap, mallinfo2().uordblks / 1024);
            peak.nodes = std::max(peak.nodes, stage().everything().findAll<Node>().size());
        }
        return peak;
    };
    const auto compared = [](const char* what, std::size_t early, std::size_t late, const char* unit) {
        return Result{what, fmt::format("{} to {} {}", early, late, unit), "no growth (5 % noise)",
                      static_cast<double>(late) <= static_cast<double>(early) * noise};
    };
    peakOver(500);
    const Peak early = peakOver(1000);
    peakOver(18'000);
    const Peak late = peakOver(1000);
    return {compared("heap, 1,000th to 20,000th move", early.heap, late.heap, "KiB"),
            compared("nodes, 1,000th to 20,000th move", early.nodes, late.nodes, "nodes")};
}

}  // namespace solvary::bench
