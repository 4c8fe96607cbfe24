/*
 * Starts the game at an empty home screen for tests of its screens, and opens or leaves screens
 * with a wait, so that a test goes on only once the expected state is reached.
 */
#pragma once

#include "foundation/state/Globals.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"
#include "support/GameTest.h"

namespace solvary {

class MetaTest : public GameTest {
protected:
    /// At home with nothing open, and with a video ready.
    void startWithClearHome() {
        startAtHome();
        wait(5);
        while (!topScreen().empty()) back();
    }

    void push(ScreenType type, const std::any& data) {
        solvary::screens().pushScreen(type, data);
        waitForScreen(std::string(nameOf(type)));
    }

    void waitForHome() {
        waitUntil([this] { return topScreen().empty(); });
    }

    int diamonds() { return state()["diamonds"]; }
};

}  // namespace solvary
