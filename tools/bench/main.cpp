/*
 * Runs the chosen measures against their budgets and prints one table. Each measure runs in a
 * forked process for each window size that it needs; it sends its results back through a pipe as
 * tab-separated lines, and the parent joins those of the same name into one row. A measure that
 * fails is reported and the rest go on. Two hidden modes turn the same program into a helper: one
 * starts the game and tells when the home screen is up, the other times the ranks against a
 * running server and is launched by `hostedRanks`.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "app/CloudLocation.h"
#include "bench/Measures.h"
#include "bench/RankTimes.h"
#include "bench/Timing.h"
#include "drive/ChildProcess.h"
#include "drive/platform/TemporaryFolder.h"
#include "drive/platform/VirtualPlatform.h"
#include "platform/Text.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/local/EmbeddedDocuments.h"

namespace solvary::bench {

namespace {

// The rows' names spell this number out as 1,000,000, so change them together.
constexpr int profileCount = 1'000'000;
constexpr char separator = '\t';

// A wrong rank misses the budget however fast it came, and the text says so.
Result rankTime(const char* what, double ms, double budget, bool right = true) {
    return {what, fmt::format("{:.1f} ms{}", ms, right ? "" : ", but not the embedded store's rank"),
            fmt::format("{} ms", budget), right && ms <= budget};
}

/// Results cross from the process that measures them as lines of fields.
void send(const Results& results) {
    // No text may hold a tab or a line break, or `received` would cut it wrongly. The flag goes
    // out as `true` or `false`.
    for (const Result& r : results)
        fmt::print("{1}{0}{2}{0}{3}{0}{4}\n", separator, r.what, r.measured, r.budget, r.met);
}

// Anything but four fields is no result. `hostedRanks` skips such lines, while `receive` treats
// them as an error.
std::optional<Result> received(const std::string& line) {
    const auto fields = text::split(line, separator);
    if (fields.size() != 4) return std::nullopt;
    return Result{fields[0], fields[1], fields[2], fields[3] == "true"};
}

}  // namespace

Results ranks() {
    const TemporaryFolder folder;
    addProfiles(folder / "cloud.sqlite", profileCount);
    EmbeddedDocuments store(folder / "cloud.sqlite");
    const RankTimes times = timeRanks(store);
    return {rankTime("top 100 of 1,000,000 profiles", times.top100, 30),
            rankTime("own rank among 1,000,000 profiles", times.ownRank, 150)};
}

/// Under a throw-away backend: the same profiles in the embedded store and in the hosted one's database, and the
/// hosted one timed through the game's own client.
void rankOnTheServer() {
    const char* server = std::getenv("SOLVARY_TEST_SERVER");
    if (!server) throw std::runtime_error("no server to measure");
    const TemporaryFolder folder;
    addProfiles(folder / "cloud.sqlite", profileCount);
    EmbeddedDocuments embedded(folder / "cloud.sqlite");
    // These ranks are the yardstick: both stores are filled with the same profiles, so the hosted
    // one must answer with the same numbers.
    const auto expected = timeRanks(embedded).ranks;
    addProfilesToDatabase(profileCount);

    RunOptions options;
    options.dataFolder = folder.path();
    const VirtualPlatform platform(options);
    const auto hosted = CloudLocation(server).openDocuments();
    // Each of the server's workers compiles its code as it first serves it; a server that has run a while has.
    for (int round = 0; round < 2; ++round) timeRanks(*hosted);
    const RankTimes times = timeRanks(*hosted);
    const bool right = times.ranks == expected;
    send({rankTime("hosted: top 100 of 1,000,000 profiles", times.top100, 50, right),
          rankTime("hosted: own rank among 1,000,000 profiles", times.ownRank, 150, right)});
}

Results hostedRanks() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // Hands the script this very program with its hidden option, which leads to `rankOnTheServer`.
    ChildProcess child({SOLVARY_SOURCES "/server/run", "once", self, "--rank-on-the-server"});
    Results results;
    // The server's own messages are passed over.
    while (const auto line = child.readLine()) {
        if (auto result = received(*line)) results.push_back(std::move(*result));
    }
    // A child that ends well but sent nothing also counts as a failure, or the rows would just be
    // absent from the table.
    if (!child.succeeded() || results.empty()) throw std::runtime_error("the hosted backend could not be measured");
    return results;
}

Results cleanBuild() {
    constexpr double budgetMinutes = 4;
    const TemporaryFolder folder;
    ::setenv("CCACHE_DISABLE", "1", 1);
    // `succeeded` swallows the command's output and waits for its end; left on stdout, that output
    // would mix with the results.
    const auto run = [](std::vector<std::string> command) {
        if (!ChildProcess(std::move(command)).succeeded()) throw std::runtime_error("the build failed");
    };
    // Configuring counts too. 210,000 ms make 3.5 minutes, which is within the four.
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

// Joins by `what`, so a measure must use the same name at both sizes and a different one for each
// of its results. The budget's text is kept from the first size, so it has to speak for both.
void receive(std::vector<Row>& rows, const std::string& line) {
    const auto result = received(line);
    if (!result) throw std::runtime_error("not a result: " + line);
    auto row = std::ranges::find(rows, result->what, &Row::what);
    if (row == rows.end()) row = rows.insert(row, Row{result->what, result->budget, {}});
    row->measured.emplace_back(result->measured, result->met);
}

void print(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const bool met = std::ranges::all_of(row.measured, [](const auto& cell) { return cell.second; });
        // What does not depend on the window is measured once, across both columns.
        std::string cells = row.measured.at(0).first;
        // Pads the first cell to 42, so the second starts under its heading; the pair then shares
        // the 84 of both columns.
        if (row.measured.size() > 1) cells = fmt::format("{:<42}{}", cells, row.measured[1].first);
        fmt::print("{:<42}{:<84}{:<42}{}\n", row.what, cells, row.budget, met ? "met" : "MISSED");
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
                                        {"hosted", once(hostedRanks), false},
                                        {"replies", once(replies), false},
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
    bool rankHere = false;
    commandLine.add_flag("--rank-on-the-server", rankHere)->group("");
    commandLine.add_option("--start-to-home", dataToStartOn)->group("");
    commandLine.add_option("--size", startSize)->group("");

    return runProgram(commandLine, argc, argv, [&] {
        // The helpers leave before the table starts, as their parent reads their stdout line by
        // line. The display settings below reach the start helper all the same, inherited from the
        // process that launched it.
        if (rankHere) {
            rankOnTheServer();
            return EXIT_SUCCESS;
        }
        if (!dataToStartOn.empty()) {
            startToHome(dataToStartOn, Viewport::parse(startSize).value());
            return EXIT_SUCCESS;
        }
        // The budgets are set for software OpenGL, and nothing should be seen or heard.
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);

        fmt::print("{:<42}{:<42}{:<42}{}\n", "What", "540 x 960", "1080 x 1920", "Budget");
        // Fails only when something could not be measured; a missed budget shows in the table
        // alone.
        int status = EXIT_SUCCESS;
        for (const Measure& entry : measures) {
            if (!chosen.empty() && std::ranges::count(chosen, entry.name) == 0) continue;
            std::vector<Row> rows;
            // Where the size does not matter, one run does, with the first size passed and
            // ignored.
            for (const Viewport size : entry.bySize ? std::span(sizes) : std::span(sizes).first(1)) {
                // A process of its own keeps one measure's peak memory, globals and environment
                // from the next.
                ChildProcess child(Action([&] {
                    // Silences only the child, whose error message goes to stderr as well; that is
                    // why the note below points to `--logs`.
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
