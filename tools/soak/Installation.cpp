/*
 * Keeps one player's data folder, options and clock across any number of starts, and judges the
 * running game. start() and wipe() both go through quit(), which is where the game's time is
 * carried over. run() only sends a command, so callers follow it with check() to learn whether the
 * game is still sound.
 */
#include "soak/Installation.h"

#include <cmath>
#include <filesystem>

#include "foundation/state/Globals.h"
#include "platform/desktop/drawing/Art.h"

namespace solvary::soak {

Installation::Installation(const Trial& trial) : trace(trial.trace) {
    options.dataFolder = folder / "data";
    options.size = Viewport{540, 960};
    options.seed = trial.seed;
}

Driver& Installation::start() {
    quit();
    if (trace) fmt::print(stderr, "# start at {}\n", options.now.toString());
    return driver.emplace(options);
}

void Installation::quit() {
    // Must be read before the Driver goes, so that the next start continues at that time.
    if (driver) options.now = now();
    driver.reset();
}

void Installation::wipe() {
    quit();
    std::filesystem::remove_all(options.dataFolder);
    // The next player is another, with an id of their own.
    options.seed = Random(options.seed).next();
}

void Installation::run(const std::string& line) {
    if (trace) fmt::print(stderr, "{:<40.200} # on {}\n", line, game().state()["screens"].dump());
    // The answer is dropped, so a refused command is no fault here.
    game().run(line);
}

void Installation::check() {
    const auto& caught = game().platform.log.caughtMessages();
    if (!caught.empty()) throw std::runtime_error("the game caught an exception: " + caught.front());
    require(globals().userProfile.stars >= 0, "the diamonds are negative");

    for (const DrawItem& item : currentFrame()) {
        require(std::isfinite(length(item.corners[0] - item.corners[2])), "something is drawn at no finite place");
        const std::string* art = item.sprite.name();
        // insert() reports a name as new only once, so each picture is looked up on disk a single
        // time.
        if (art && knownArt.insert(art).second) require(files::exists(art::pathOf(*art)), "there is no art " + *art);
    }
    game().platform.reports.take();
}

}  // namespace solvary::soak
