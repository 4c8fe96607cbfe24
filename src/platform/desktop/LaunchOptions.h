#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/Viewport.h"

namespace CLI {
class App;
}

namespace solvary {

/// The command line that the game and its tools share.
struct LaunchOptions {
    /// Empty for the player's own.
    std::string dataFolder;
    std::string settingsFile;
    /// A path or an address; empty for the document store in the data folder.
    std::string cloud;
    std::optional<Viewport> size;

    void addTo(CLI::App& commandLine);
};

/// Parses the command line and runs the program. Whatever stops either is one line on standard error and a status
/// other than 0.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

}  // namespace solvary
