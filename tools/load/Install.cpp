/*
 * Plays one install through all its rounds in a single running game and gathers the outcome as
 * JSON. Each round draws one failure, and the step it belongs to switches it on and off again
 * around its own work. The steps send text commands to a shared Driver and wait on the state it
 * reports; a wait that runs out of patience ends the run with an exception. Every step finishes at
 * home, because the next one sets out from there.
 */
#include "load/Install.h"

#include <chrono>

#include "drive/Driver.h"
#include "drive/Journeys.h"
#include "platform/Random.h"

namespace solvary::load {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double patience = 60;
constexpr double outage = 4;

/// What goes wrong in a round; the load trial counts them by their number.
enum class Failure { None, NetworkWhilePlaying, CloudAtLeaderboards, CloudAtSignOut };

class Install {
public:
    // Holds the plan by reference, so the plan must outlive the install. Adding the install number
    // gives each install its own draws, and the same ones on a rerun: install 3 under seed 1 draws
    // from seed 4.
    explicit Install(const Plan& plan) : plan(plan), random(plan.seed + plan.install), game(optionsOf(plan)) {
        game.platform.log.printed = false;
    }

    nlohmann::json play() {
        journeys::reachHome(game);
        nlohmann::json rounds = nlohmann::json::array();
        for (int round = 0; round < plan.rounds; ++round) {
            const auto failure = static_cast<Failure>(random.range(0, 4));
            failures.push_back(static_cast<int>(failure));
            signIn();
            playAndSave(failure == Failure::NetworkWhilePlaying);
            openLeaderboards(failure == Failure::CloudAtLeaderboards);
            rounds.push_back(signOut(failure == Failure::CloudAtSignOut));
        }
        return {{"install", plan.install}, {"account", accountOf(plan.install)}, {"rounds", rounds}, {"reads", reads},
                {"failures", failures},    {"errors", game.state()["errors"]}};
    }

private:
    static RunOptions optionsOf(const Plan& plan) {
        RunOptions options;
        options.dataFolder = plan.folder;
        options.cloud = plan.cloud;
        options.size = Viewport{540, 960};
        // Install 3 under seed 1 gets 1003 and seed 2 starts at 2000, so two trials share no game
        // seed while each has at most 1000 installs.
        options.seed = plan.seed * 1000 + plan.install;
        // As a phone would: a frame waits for its turn, not for the pictures and requests still under way.
        options.atDevicePace = true;
        return options;
    }

    // An answer without "ok" counts as a refusal, so a step that did not happen stops the run here
    // instead of confusing a later one.
    nlohmann::json run(const std::string& line) {
        nlohmann::json answer = game.run(line);
        if (!answer.value("ok", false)) throw std::runtime_error(line + ": " + answer.dump());
        return answer;
    }

    std::string top() {
        const nlohmann::json screens = game.state()["screens"];
        return screens.empty() ? "" : screens.back().get<std::string>();
    }

    void until(const std::string& goal, const std::function<bool()>& arrived) {
        if (!game.waitUntil(arrived, patience)) {
            throw std::runtime_error("install " + std::to_string(plan.install) + " never got to " + goal + ": " +
                                     game.state().dump());
        }
    }

    // A screen may still be opening, and run() throws on a refused tap, so the button has to be on
    // offer first.
    void tap(const std::string& button) {
        until("the button " + button, [&] { return std::ranges::count(Finger::buttons(), button) > 0; });
        run("tap " + button);
    }

    void goHome() {
        journeys::closeScreens(game);
        if (game.state()["scene"] == "Game") {
            tap("onBtnPauseClick");
            tap("OnBtnHomeClick");
        }
        journeys::reachHome(game);
    }

    void signIn() {
        run("service facebook " + accountOf(plan.install));
        tap("onBtnProfileClick");
        tap("onBtnFbLoginClick");
        until("the welcome", [&] { return top() == "InfoDialog"; });
        goHome();
    }

    void playAndSave(bool networkFails) {
        // The network stays off through the moves and through the pause that saves them, and is
        // back before the way home.
        if (networkFails) run("service network off");
        journeys::keepPlaying(game, plan.moves, plan.seed + plan.install);
        // A pause saves the game.
        game.background(outage);
        if (networkFails) run("service network on");
        goHome();
    }

    /// Each tab is one read, from the cloud or from the cache; its time runs from the tap to the rows on screen.
    void openLeaderboards(bool cloudFails) {
        // The failing opening is not timed, and the screen is left again so that the reads below
        // begin with a fresh one. With or without the failure a round adds three timed reads, so
        // two rounds give 6.
        if (cloudFails) {
            run("service cloud fail");
            tap("onBtnLeaderboardIconClick");
            game.wait(outage);
            run("service cloud ok");
            goHome();
        }
        timedRead("onBtnLeaderboardIconClick");
        for (const char* tab : {"onBtnByCountryClick", "onBtnGlobalClick"}) timedRead(tab);
        goHome();
    }

    void timedRead(const std::string& button) {
        // The clock starts ahead of tap(), so any wait for the button counts too.
        const auto start = Clock::now();
        tap(button);
        until("a leaderboard", [&] {
            const auto buttons = Finger::buttons();
            const auto isRow = [](const std::string& name) { return name.starts_with("onListViewImageClick"); };
            return top() == "LeaderBoard" && std::ranges::any_of(buttons, isRow);
        });
        reads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    /// Signing out writes the profile to the cloud; what the install had then is what the cloud must keep.
    nlohmann::json signOut(bool cloudFails) {
        tap("onBtnProfileClick");
        // Taken while the player is still signed in: after the logout the state is that of a guest
        // with another userId. The same snapshot serves the refused logout and the one that
        // succeeds.
        const nlohmann::json saved = game.state();
        if (cloudFails) {
            // The profile cannot reach the cloud, so the player stays signed in.
            run("service cloud fail");
            tap("onBtnFbLogoutClick");
            game.wait(outage);
            until("the profile again", [&] { return top() == "Profile"; });
            if (game.state()["userId"] != saved["userId"]) throw std::runtime_error("signed out without the cloud");
            run("service cloud ok");
        }
        tap("onBtnFbLogoutClick");
        until("a guest again", [&] { return game.state()["userId"] != saved["userId"]; });
        goHome();
        return {{"userId", saved["userId"]}, {"maxScore", saved["maxScore"]}, {"diamonds", saved["diamonds"]}};
    }

    const Plan& plan;
    Random random;
    Driver game;
    std::vector<double> reads;
    std::vector<int> failures;
};

}  // namespace

nlohmann::json playOneInstall(const Plan& plan) {
    return Install(plan).play();
}

std::string accountOf(int install) {
    return "load-player-" + std::to_string(install);
}

}  // namespace solvary::load
