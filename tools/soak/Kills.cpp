/*
 * Kills the running game at random moments and checks that what it leaves behind can still be
 * started and played. The parent process times the kills while the game runs in children, which
 * report their progress as numbers on standard output. Each scenario wipes the installation, runs
 * a victim through killDuring, then has examine start the game again on the same folder. The first
 * round of a scenario runs unharmed and yields the duration from which later kill times are drawn.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "board/GameCore.h"
#include "board/rules/SavedGameRules.h"
#include "drive/ChildProcess.h"
#include "drive/Journeys.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "platform/Text.h"
#include "soak/Installation.h"

namespace solvary::soak {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr const char* saveNumberKey = "soakSaveNumber";
// The two blocks differ so that the highest block shows whose profile is loaded, the guest's or
// the account's.
constexpr int guestBlock = 8;
constexpr int accountBlock = 30;

/// Tells the parent how far the game has come.
void tell(int progress) {
    fmt::print("{}\n", progress);
    // Output to a pipe is buffered, and a kill would take an unflushed number with it.
    std::fflush(stdout);
}

void signIn(Installation& installation) {
    for (const char* line : {"service facebook ada", "tap onBtnProfileClick", "wait 1"}) installation.run(line);
    installation.game().finger.tap("onBtnFbLoginClick");
    // In the constructor the player is already at block 30, so there the Facebook id decides. In
    // duringSignIn the guest starts at 8, and the account's progress must arrive as well.
    require(installation.game().waitUntil([] {
        return globals().userProfile.maxExp == accountBlock && !globals().userProfile.facebookId.empty();
    }),
            "the sign-in did not finish");
    installation.run("wait 2");
}

/// The game only ever runs in a child. The parent chooses when to kill it, and has another child examine the remains.
class Assassin {
public:
    explicit Assassin(const Trial& trial) : installation(trial), random(trial.seed) {
        installation.options.cloud = installation.folder / "cloud.sqlite";
        inChild([this] {
            // This progress has to reach the cloud: duringSignIn later waits for block 30 after
            // starting a guest at 8.
            startPlayerAt(accountBlock);
            signIn(installation);
            // Opening the leaderboards writes the profile to the cloud at once.
            for (const char* line : {"open LeaderBoard", "wait 1"}) installation.run(line);
        });
    }

    void duringFirstStart() {
        installation.wipe();
        killDuring("first start", [this] {
            // Told before the start, so that the kill can fall anywhere within it.
            tell(0);
            journeys::reachHome(installation.start());
        });
        examine([] { require(!globals().userProfile.userId.empty(), "there is no player"); });
    }

    void duringPlay() {
        installation.wipe();
        const int lastSave = killDuring("play", [this] {
            startPlayerAt(guestBlock);
            for (int save = 0; save < 12; ++save) {
                journeys::keepPlaying(installation.game(), 1);
                // A field that play leaves alone numbers the saves.
                globals().userProfile.shuf = save;
                GameCore::instance().saveGame(false, true);
                prefs().setInt(saveNumberKey, save);
                prefs().save();
                // Told last, once both stores are written. If the last number heard is 4, the
                // remains may hold 4, or 5 when the kill came just before the next report, but not
                // 3.
                tell(save);
            }
        });
        examine([lastSave] {
            const UserProfile& profile = globals().userProfile;
            require(profile.shuf >= lastSave, "a completed save of the game is lost");
            // A missing key reads as -1 and fails too, since lastSave is at least 0.
            require(prefs().getInt(saveNumberKey, -1) >= lastSave, "a completed save of the preferences is lost");
            require(isPlayable(fromJson<SavedGame>(profile.savedGame)), "the saved game is spoilt");
        });
    }

    void duringSignIn() {
        installation.wipe();
        killDuring("sign-in", [this] {
            startPlayerAt(guestBlock);
            tell(0);
            signIn(installation);
        });
        examine([] {
            const UserProfile& profile = globals().userProfile;
            // Either outcome is fine, a mixture is not: a Facebook id beside a saved game still at
            // block 8 fails.
            const int expected = profile.facebookId.empty() ? guestBlock : accountBlock;
            require(profile.maxExp == expected && fromJson<SavedGame>(profile.savedGame).maxBlockExp == expected,
                    "the profile is neither the guest's nor the account's");
        });
    }

private:
    void startPlayerAt(int block) {
        journeys::reachHome(installation.start());
        journeys::storeGame(journeys::gameAt(block));
    }

    void inChild(const Action& body) {
        ChildProcess child([&] {
            body();
            installation.quit();
        });
        require(child.succeeded(), "the game failed");
    }

    /// Kills at a random moment after the body's first word, and answers its last. The first time round the body
    /// runs to its end, which tells how long it takes here.
    int killDuring(const std::string& name, const Action& body) {
        ChildProcess victim([&] {
            body();
            installation.quit();
        });
        auto line = victim.readLine();
        require(line.has_value(), "the game failed before " + name);
        // The clock starts at the first line, so preparations before it are neither timed nor
        // killed.
        const auto began = Stopwatch::now();
        const auto [duration, isFirst] = durations.try_emplace(name);
        if (!isFirst) {
            // After a first run of 4 seconds, a draw of 0.25 kills 1 second after the first line.
            std::this_thread::sleep_for(duration->second * random.between(0, 1));
            victim.kill();
        }
        while (const auto next = victim.readLine()) line = next;
        // The loop above reads until the output ends, so this covers the rest of the run, quitting
        // included.
        if (isFirst) duration->second = Stopwatch::now() - began;
        // A killed child cannot succeed, so success is demanded just of the run that was left
        // alone.
        require(victim.succeeded() || !isFirst, "the game failed during " + name);
        return text::toInt(*line).value();
    }

    void examine(const Action& expectations) {
        inChild([&] {
            journeys::reachHome(installation.start());
            expectations();
            // The scan follows the start, so a file that appears while starting counts as well.
            for (const auto& file : std::filesystem::recursive_directory_iterator(installation.folder.path())) {
                require(file.path().string().find(".damaged") == std::string::npos, file.path().string() + " exists");
            }
            require(database().GetMileStoneDefById(Constants::infinityExp).has_value(), "the database is incomplete");
            journeys::keepPlaying(installation.game(), 1);
            installation.check();
        });
    }

    Installation installation;
    Random random;
    std::map<std::string, std::chrono::duration<double>> durations;
};

}  // namespace

void killAtRandom(const Trial& trial) {
    constexpr std::array moments{&Assassin::duringFirstStart, &Assassin::duringPlay, &Assassin::duringSignIn};
    Assassin assassin(trial);
    // The three extra rounds are the unharmed first runs. Size 2 gives five rounds, the last two
    // of which kill during the first start and during play.
    for (std::size_t round = 0; round < moments.size() + trial.size; ++round)
        (assassin.*moments[round % moments.size()])();
}

}  // namespace solvary::soak
