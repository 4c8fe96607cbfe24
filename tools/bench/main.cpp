#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

#include "bench/Measures.h"
#include "bench/RankTimes.h"
#include "bench/Timing.h"
#include "drive/ChildProcess.h"
#include "drive/platform/TemporaryFolder.h"
#include "platform/desktop/LaunchOptions.h"

namespace solvary::bench {

Results ranks() {
    const TemporaryFolder folder;
    const RankTimes times = measureRanks(folder / "cloud.sqlite", 1'000'000);
    const auto atMost = [](const char* what, double ms, double budget) {
        return Result{what, fmt::format("{:.1f} ms", ms), fmt::format("{} ms", budget), ms <= budget};
    };
    return {atMost("top 100 of 1,000,000 profiles", times.top100, 30),
            atMost("own rank among 1,000,000 profiles", times.ownRank, 150)};
}

Results cleanBuild() {
    constexpr double budgetMinutes = 4;
    const TemporaryFolder folder;
    ::setenv("CCACHE_DISABLE", "1", 1);
    const auto run = [](std::vector<std::string> command) {
        if (!ChildProcess(std::move(command)).succeeded()) throw std::runtime_error("the build failed");
    };
    const double minutes = millisecondsFor([&] {
                               run({"cmake", "-S", SOLVARY_SOURCES, "--preset", "release", "-B", folder.path()});
                               run({"cmake", "--build", folder.path(), "--parallel", "8", "--target", "solvary"});
                           }) /
                           60'000;
    return {{"clean optimised build of the game", fmt::format("{:.1f} minutes", minutes),
             fmt::format("{} minutes on 8 cores", budgetMinutes), minutes <= budgetMinutes}};
}

namespace {

void report(const Results& results) {
    for (const Result& r : results) {
        fmt::print("{:<42}{:<42}{:<25}{}\n", r.what, r.measured, r.budget, r.met ? "met" : "MISSED");
    }
}

}  // namespace
}  // namespace solvary::bench

int main(int argc, char** argv) {
    using namespace solvary;
    using namespace solvary::bench;

    const std::vector<std::pair<std::string, Results (*)()>> measures{
        {"start", startAndMemory}, {"frames", frames}, {"idle", idling},   {"speed", simulation},
        {"save", saving},          {"ranks", ranks},   {"growth", growth}, {"build", cleanBuild}};
    std::vector<std::string> chosen;
    std::string dataToStartOn;
    bool showLogs = false;
    CLI::App commandLine("Measures Solvary's budgets. Run it on a machine that is otherwise at rest.", "solvary-bench");
    commandLine.add_option("measures", chosen, "Which; all by default")->check(CLI::IsMember(measures));
    commandLine.add_flag("--logs", showLogs, "Show the game's log");
    commandLine.add_option("--start-to-home", dataToStartOn)->group("");

    return runProgram(commandLine, argc, argv, [&] {
        if (!dataToStartOn.empty()) {
            startToHome(dataToStartOn);
            return EXIT_SUCCESS;
        }
        // The budgets are set for software OpenGL, and nothing should be seen or heard.
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);

        fmt::print("{:<42}{:<42}{}\n", "What", "Measured", "Budget");
        int status = EXIT_SUCCESS;
        for (const auto& entry : measures) {
            if (!chosen.empty() && std::ranges::count(chosen, entry.first) == 0) continue;
            ChildProcess child(Action([&] {
                if (showLogs || std::freopen("/dev/null", "w", stderr)) report(entry.second());
            }));
            while (const auto line = child.readLine()) fmt::print("{}\n", *line);
            if (child.succeeded()) continue;
            fmt::print("{} could not be measured; --logs tells why\n", entry.first);
            status = EXIT_FAILURE;
        }
        return status;
    });
}
