#pragma once

#include <string>
#include <vector>

#include "platform/desktop/Viewport.h"

namespace solvary::bench {

struct Result {
    std::string what;
    std::string measured;
    std::string budget;
    bool met = false;
};

using Results = std::vector<Result>;

// Each expects a process of its own. Those that take a size open a window of that size.
Results startAndMemory(Viewport size);
Results frames(Viewport size);
Results idling(Viewport size);
Results animation(Viewport size);
Results simulation();
Results saving();
Results ranks();
/// Against a hosted backend of its own, which it starts.
Results hostedRanks();
/// The costliest replies that a server can send within the caps, from a server of its own.
Results replies();
Results growth();
Results cleanBuild();

/// The timed side of `startAndMemory`: starts as the game does, and prints a line when the home screen is shown.
void startToHome(const std::string& dataFolder, Viewport size);

}  // namespace solvary::bench
