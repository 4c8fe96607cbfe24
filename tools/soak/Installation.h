#pragma once

#include <optional>
#include <set>

#include "drive/Driver.h"
#include "drive/platform/TemporaryFolder.h"
#include "soak/Soak.h"

namespace solvary::soak {

/// A copy of the game on a data folder of its own, which can be quit, started again and examined.
class Installation {
public:
    explicit Installation(const Trial& trial);

    /// Quits the game if it runs, and starts it at the splash scene.
    Driver& start();
    void quit();
    /// Quits and removes all data.
    void wipe();

    Driver& game() { return driver.value(); }
    /// A line of the driver's language. A refusal is no fault.
    void run(const std::string& line);
    /// What must hold at every moment: nothing was caught, no debt, and all that is on screen can be drawn.
    void check();

    TemporaryFolder folder;
    RunOptions options;

private:
    bool trace;
    std::optional<Driver> driver;
    std::set<const std::string*> knownArt;
};

}  // namespace solvary::soak
