/*
 * Runs the game inside a driver, through which all commands, taps and waits go. Quitting destroys
 * the driver, but the options, the data folder and the collected errors outlive it, so the next
 * start continues from them. A failed command or wait throws and ends the test at once, while
 * exceptions that the game caught itself are gathered and checked at the end.
 */
#include "support/GameTest.h"

#include "platform/engine/Stage.h"

namespace solvary {
namespace {

constexpr double transitionSeconds = 1;
constexpr double patienceSeconds = 3;

}  // namespace

GameTest::~GameTest() {
    // The driver goes before the check, so that what is caught while the game shuts down counts
    // too.
    driver.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "The game caught exceptions";
}

void GameTest::start() {
    forgetReports();
    Log& log = driver.emplace(options).platform.log;
    // Exceptions caught while the driver was being built came before the listeners, so they are
    // copied from the log.
    errors.insert(errors.end(), log.caughtMessages().begin(), log.caughtMessages().end());
    const auto note = [this](const std::exception& error) { errors.emplace_back(error.what()); };
    log.listenToExceptions(errorListener, note);
    log.listenToDropped(errorListener, note);
}

void GameTest::startAtHome() {
    if (!driver) start();
    waitUntil([this] { return scene() == "Home"; });
    wait(transitionSeconds);
}

void GameTest::quit() {
    // The clock is read before the driver goes, because the next one starts from this time.
    options.now = now();
    driver.reset();
}

void GameTest::restart(double secondsAway) {
    quit();
    options.now = options.now + TimeSpan::seconds(secondsAway);
    startAtHome();
}

Json GameTest::run(const std::string& line) {
    Json answer = game().run(line);
    if (answer["ok"] != true) {
        throw std::runtime_error(fmt::format("\"{}\" failed: {} in {}", line, answer["error"].dump(), state().dump()));
    }
    return answer;
}

void GameTest::waitUntil(const std::function<bool()>& condition, double maxSeconds) {
    if (!game().waitUntil(condition, maxSeconds)) throw std::runtime_error("Waited in vain in " + state().dump());
}

void GameTest::waitForScreen(const std::string& type) {
    waitUntil([&] { return topScreen() == type; });
    wait(transitionSeconds);
}

void GameTest::tap(const std::string& button) {
    // The result is ignored on purpose: if the button never comes, the tap itself fails, with a
    // message that holds the state.
    game().waitUntil([&] { return canTap(button); }, patienceSeconds);
    run("tap " + button);
}

void GameTest::open(const std::string& type) {
    run("open " + type);
    wait(transitionSeconds);
}

std::string GameTest::scene() {
    return stage().sceneName();
}

std::string GameTest::topScreen() {
    const auto stack = screens();
    return stack.empty() ? std::string() : stack.back();
}

bool GameTest::shows(const std::string& text) {
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool GameTest::canTap(const std::string& button) {
    return std::ranges::count(buttons(), button) > 0;
}

std::vector<Report> GameTest::reports(const std::string& to) {
    // Reports taken from the platform are kept for all receivers, so asking for "sound" does not
    // lose those to "analytics". After quitting, the ones gathered earlier can still be searched.
    if (driver) std::ranges::move(platform().reports.take(), std::back_inserter(reported));
    std::vector<Report> matching;
    std::ranges::copy_if(reported, std::back_inserter(matching), [&](const Report& r) { return r.to == to; });
    return matching;
}

std::vector<std::string> GameTest::reportNames(const std::string& to) {
    std::vector<std::string> names;
    for (const Report& report : reports(to)) names.push_back(report.name);
    return names;
}

void GameTest::forgetReports() {
    if (driver) platform().reports.take();
    reported.clear();
}

std::vector<std::string> GameTest::takeErrors() {
    // Leaves the list empty, so the destructor's check passes unless new errors follow.
    return std::exchange(errors, {});
}

}  // namespace solvary
