/*
 * Command line that runs the chosen kinds of trial, each trial in a child process, and counts
 * passes and failures. The kinds form a table from name to function, which serves both to validate
 * the arguments and to start the trials. Runner keeps a bounded queue of children and prints a
 * command for each one that fails, and the exit code tells whether all passed.
 */
#include <CLI/CLI.hpp>

#include <list>
#include <thread>

#include "drive/ChildProcess.h"
#include "soak/Soak.h"

namespace solvary::soak {
namespace {

using Kinds = std::map<std::string, std::function<void(const Trial&)>>;

Kinds allKinds() {
    Kinds kinds{{"monkey", playAtRandom}, {"kill", killAtRandom}, {"disk", failWrites}};
    for (const std::string& target : fuzzTargets()) {
        // The name is captured by value, because the function outlives the loop and the list it
        // walks.
        kinds["fuzz-" + target] = [target](const Trial& trial) { fuzz(target, trial); };
    }
    return kinds;
}

/// Runs trials side by side, and tells how to repeat those that fail.
class Runner {
public:
    explicit Runner(std::size_t jobs) : jobs(jobs) {}

    void start(const Kinds::value_type& kind, const Trial& trial) {
        // Waits for the oldest child even if a younger one is done, so results come in starting
        // order and at most the given number run at once.
        if (running.size() >= jobs) finishOldest();
        running.emplace_back(fmt::format("solvary-soak {} --seed {} --size {}", kind.first, trial.seed, trial.size),
                             Action([&] { kind.second(trial); }));
    }

    bool finish() {
        while (!running.empty()) finishOldest();
        fmt::print("{} passed, {} failed\n", passed, failed);
        return failed == 0;
    }

private:
    void finishOldest() {
        // Both names refer into the front entry, so it is popped last.
        auto& [commandLine, process] = running.front();
        ++(process.succeeded() ? passed : failed);
        if (!process.succeeded()) fmt::print("FAILED: {}\n", commandLine);
        running.pop_front();
    }

    std::size_t jobs;
    std::list<std::pair<std::string, ChildProcess>> running;
    int passed = 0;
    int failed = 0;
};

}  // namespace
}  // namespace solvary::soak

int main(int argc, char** argv) {
    using namespace solvary;
    using namespace solvary::soak;

    const Kinds kinds = allKinds();
    std::vector<std::string> chosen;
    // Replaces the default size of 1 for trials started from here.
    Trial first{.size = 100};
    unsigned seeds = 1;
    // The hardware count may be reported as 0, hence the lower bound.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());

    CLI::App commandLine("Tries to break Solvary, or to make it lose progress.", "solvary-soak");
    commandLine.add_option("kinds", chosen, "Which trials; all by default")->check(CLI::IsMember(kinds));
    commandLine.add_option("--size", first.size, "Gestures, kills, saves or inputs in a trial")->capture_default_str();
    commandLine.add_option("--seed", first.seed, "The first trial's seed")->capture_default_str();
    commandLine.add_option("--seeds", seeds, "Trials of each kind")->capture_default_str();
    // With 0 jobs the runner would wait for the oldest of an empty list.
    commandLine.add_option("--jobs", jobs, "Trials at a time")->check(CLI::PositiveNumber);
    commandLine.add_flag("--trace", first.trace, "Tell every step");

    return runProgram(commandLine, argc, argv, [&] {
        Runner runner(jobs);
        for (const auto& kind : kinds) {
            if (!chosen.empty() && std::ranges::count(chosen, kind.first) == 0) continue;
            // Kinds share the same seeds: --seed 5 --seeds 3 runs 5, 6 and 7 for each.
            for (Trial trial = first; trial.seed < first.seed + seeds; ++trial.seed) runner.start(kind, trial);
        }
        return runner.finish() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
