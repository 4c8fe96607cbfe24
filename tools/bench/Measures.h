#pragma once

#include <string>
#include <vector>

namespace solvary::bench {

struct Result {
    std::string what;
    std::string measured;
    std::string budget;
    bool met = false;
};

using Results = std::vector<Result>;

// Each expects a process of its own.
Results startAndMemory();
Results frames();
Results idling();
Results simulation();
Results saving();
Results ranks();
Results growth();
Results cleanBuild();

/// The timed side of `startAndMemory`: starts as the game does, and prints a line when the home screen is shown.
void startToHome(const std::string& dataFolder);

}  // namespace solvary::bench
