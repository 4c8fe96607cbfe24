#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "drive/platform/TemporaryFolder.h"

/// In-process fuzzing of what the game reads from outside. Each target defines `seeds` and `readInput`; the same
/// source is linked either with libFuzzer or with a plain main that replays files and writes the seeds.
namespace solvary::fuzz {

/// One game for the whole run of a target, on a data folder of its own under TMPDIR (best in memory: every save is
/// made durable). Inputs are fed to the code that reads them in the game as it stands, without starting it again.
class FuzzGame {
public:
    FuzzGame();

    /// From the home screen into a game, once.
    void enterGame();
    /// Runs one frame, which deletes what the input's reading left behind and writes the preferences.
    void frame() { driver.frame(); }
    /// What holds after every input: nothing had to be caught and the diamonds are not negative.
    void check();

    TemporaryFolder folder;
    RunOptions options;
    Driver driver;

private:
    bool inGame = false;
};

/// Stops the driver's copying of every report that the stand-ins of the analytics, attribution and crash services
/// write: it parses each report's values again, and no target reads the copies. The game writes its reports as ever.
void stopCopyingReports();

/// Stops the run with a finding when the condition does not hold.
void require(bool holds, std::string_view otherwise);

/// Real, well-formed inputs that the game itself made, as kept in the corpus.
std::vector<std::string> seeds(FuzzGame& game);
/// Puts one input where the game reads it, reads it, and checks what must hold afterwards.
void readInput(FuzzGame& game, std::string_view input);

}  // namespace solvary::fuzz
