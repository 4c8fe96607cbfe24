#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <span>

#include "bench/Measures.h"
#include "bench/RankTimes.h"
#include "bench/Timing.h"
#include "drive/ChildProcess.h"
#include "drive/platform/TemporaryFolder.h"
#include "platform/Text.h"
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

/// The phone's resolution, and half of it, as on a window of ordinary density.
constexpr std::array sizes{Viewport{540, 960}, Viewport{1080, 1920}};
constexpr char separator = '\t';

struct Measure {
    std::string name;
    std::function<Results(Viewport)> measure;
    /// Whether the window's size matters to it.
    bool bySize = true;
};

/// A row of the table: what was measured at each size, or once.
struct Row {
    std::string what;
    std::string budget;
    std::vector<std::pair<std::string, bool>> measured;
};

/// Results cross from the process that measures them as lines of fields.
void send(const Results& results) {
    for (const Result& r : results)
        fmt::print("{1}{0}{2}{0}{3}{0}{4}\n", separator, r.what, r.measured, r.budget, r.met);
}

void receive(std::vector<Row>& rows, const std::string& line) {
    const auto fields = text::split(line, separator);
    if (fields.size() != 4) throw std::runtime_error("not a result: " + line);
    auto row = std::ranges::find(rows, fields[0], &Row::what);
    if (row == rows.end()) row = rows.insert(row, Row{fields[0], fields[2], {}});
    row->measured.emplace_back(fields[1], fields[3] == "true");
}

void print(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const bool met = std::ranges::all_of(row.measured, [](const auto& cell) { return cell.second; });
        // What does not depend on the window is measured once, across both columns.
        std::string cells = row.measured.at(0).first;
        if (row.measured.size() > 1) cells = fmt::format("{:<42}{}", cells, row.measured[1].first);
        fmt::print("{:<42}{:<84}{:<26}{}\n", row.what, cells, row.budget, met ? "met" : "MISSED");
    }
    std::fflush(stdout);
}

}  // namespace
}  // namespace solvary::bench

int main(int argc, char** argv) {
    using namespace solvary;
    using namespace solvary::bench;

    const auto once = [](Results (*measure)()) { return [measure](Viewport) { return measure(); }; };
    const std::vector<Measure> measures{{"start", startAndMemory},
                                        {"frames", frames},
                                        {"idle", idling},
                                        {"animation", animation},
                                        {"speed", once(simulation), false},
                                        {"save", once(saving), false},
                                        {"ranks", once(ranks), false},
                                        {"growth", once(growth), false},
                                        {"build", once(cleanBuild), false}};
    std::vector<std::string> names;
    for (const Measure& m : measures) names.push_back(m.name);
    std::vector<std::string> chosen;
    std::string dataToStartOn;
    bool showLogs = false;
    CLI::App commandLine("Measures Solvary's budgets. Run it on a machine that is otherwise at rest.", "solvary-bench");
    commandLine.add_option("measures", chosen, "Which; all by default")->check(CLI::IsMember(names));
    commandLine.add_flag("--logs", showLogs, "Show the game's log");
    std::string startSize = "540x960";
    commandLine.add_option("--start-to-home", dataToStartOn)->group("");
    commandLine.add_option("--size", startSize)->group("");

    return runProgram(commandLine, argc, argv, [&] {
        if (!dataToStartOn.empty()) {
            startToHome(dataToStartOn, Viewport::parse(startSize).value());
            return EXIT_SUCCESS;
        }
        // The budgets are set for software OpenGL, and nothing should be seen or heard.
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);

        fmt::print("{:<42}{:<42}{:<42}{}\n", "What", "540 x 960", "1080 x 1920", "Budget");
        int status = EXIT_SUCCESS;
        for (const Measure& entry : measures) {
            if (!chosen.empty() && std::ranges::count(chosen, entry.name) == 0) continue;
            std::vector<Row> rows;
            for (const Viewport size : entry.bySize ? std::span(sizes) : std::span(sizes).first(1)) {
                ChildProcess child(Action([&] {
                    if (showLogs || std::freopen("/dev/null", "w", stderr)) send(entry.measure(size));
                }));
                while (const auto line = child.readLine()) receive(rows, *line);
                if (child.succeeded()) continue;
                fmt::print("{} could not be measured at {} x {}; --logs tells why\n", entry.name, size.width,
                           size.height);
                status = EXIT_FAILURE;
            }
            print(rows);
        }
        return status;
    });
}
