#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/platform/TemporaryFolder.h"

namespace solvary {

/// Plays the whole game as a person does, on a fresh data folder. An exception that the game had to catch fails the
/// test, and so does a command that fails. Set `options` (seed, clock, size, settings, device) before starting.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Starts at the splash scene; no frame has run yet.
    void start();
    /// Starts, unless the game runs already, and waits until the home screen has settled.
    void startAtHome();
    /// Quits as on closing the window. The next start takes up the clock where it stands.
    void quit();
    /// Quits, lets that much time pass, and starts at the home screen again.
    void restart(double secondsAway = 0);

    Driver& game() { return driver.value(); }
    VirtualPlatform& platform() { return game().platform; }
    /// Any line of the driver's language: run("service video skip"), run("pref lives int 3").
    Json run(const std::string& line);

    void wait(double seconds) { game().wait(seconds); }
    /// Ends the test when the condition does not come to hold in that much game time.
    void waitUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// Waits for a screen to be on top, and then for its transition.
    void waitForScreen(const std::string& type);
    void background(double seconds) { game().background(seconds); }

    /// Waits a little for the button to come within reach, as a person would.
    void tap(const std::string& button);
    void drop(int tileId) { run("drop " + std::to_string(tileId)); }
    void tapTile(int tileId) { run("tap-tile " + std::to_string(tileId)); }
    void back() { game().finger.back(); }
    void type(const std::string& text) { game().finger.type(text); }
    /// Pushes the screen with its sample data and waits for its transition.
    void open(const std::string& type);

    Json state() { return game().state(); }
    std::string scene();
    std::vector<std::string> screens() { return state()["screens"]; }
    /// Empty when the stack is.
    std::string topScreen();
    std::vector<std::string> texts() { return state()["texts"]; }
    std::vector<std::string> buttons() { return Finger::buttons(); }
    /// Whether any label in sight contains that text.
    bool shows(const std::string& text);
    bool canTap(const std::string& button);

    /// All reports to "analytics", "sound", ... since the start, or since `forgetReports`.
    std::vector<Report> reports(const std::string& to);
    std::vector<std::string> reportNames(const std::string& to);
    void forgetReports();
    /// The exceptions caught so far, which then no longer fail the test.
    std::vector<std::string> takeErrors();

    TemporaryFolder folder;
    RunOptions options{{.dataFolder = folder / "data"}};

private:
    std::optional<Driver> driver;
    std::vector<Report> reported;
    std::vector<std::string> errors;
    Owner errorListener;
};

}  // namespace solvary
