/*
 * Keeps one driven game ready for many inputs and aborts the process when a condition fails. The
 * constructor brings the game to the home screen with a stored game, enterGame() goes on from
 * there, and check() tests what must hold between inputs.
 */
#include "fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>

#include "drive/Journeys.h"
#include "foundation/state/Globals.h"
#include "platform/Log.h"
#include "platform/local/LocalServices.h"

namespace solvary::fuzz {
namespace {

RunOptions optionsIn(const TemporaryFolder& folder) {
    RunOptions options;
    options.dataFolder = folder / "data";
    options.size = Viewport{540, 960};
    return options;
}

}  // namespace

// Members are built in the order of their declaration: the options need the folder's path and the
// driver needs the options, so that order must stay.
FuzzGame::FuzzGame() : options(optionsIn(folder)), driver(options) {
    journeys::reachHome(driver);
    journeys::storeGame(journeys::gameAt(9));
    check();
    // A million inputs would fill the terminal with the warnings that spoilt data earns.
    driver.platform.log.printed = false;
}

void FuzzGame::enterGame() {
    // exchange() returns the old flag and sets it, so later calls return here.
    if (std::exchange(inGame, true)) return;
    journeys::enterGame(driver);
    check();
}

void FuzzGame::check() {
    const auto& caught = driver.platform.log.caughtMessages();
    // The message is built even when the condition holds, and front() on an empty list is
    // undefined, hence the second test.
    require(caught.empty(), caught.empty() ? "" : "the game caught an exception: " + caught.front());
    require(globals().userProfile.stars >= 0, "the diamonds are negative");
    // Thrown away so that reports do not pile up over a long run.
    driver.platform.reports.take();
}

void stopCopyingReports() {
    auto& services = LocalServices::instance();
    for (auto* journal : {&services.analytics.journal, &services.attribution.journal, &services.crashes.journal}) {
        journal->observer = nullptr;
    }
}

void require(bool holds, std::string_view otherwise) {
    if (holds) return;
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "\nFINDING: %.*s\n", static_cast<int>(otherwise.size()), otherwise.data());
    std::abort();
}

}  // namespace solvary::fuzz
