#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace solvary {

/// Owns everything that lives as long as the game runs, above the platform services, which must outlive it.
/// Making it loads the splash scene; whoever steps the stage runs the game.
class Application {
public:
    /// `cloud` is a path or an address; empty for the document store in the data folder.
    Application(Vec2 windowSize, const std::string& cloud);
    ~Application();

private:
    struct Members;
    std::unique_ptr<Members> members;
};

}  // namespace solvary
