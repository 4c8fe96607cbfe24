/*
 * Checks that a save which the disk refuses never costs the player the save before it. First
 * single saves are broken at one write after another, then a whole stretch of play, a pause and a
 * restart run with no room on the disk. Each time the board in memory is compared with the one
 * read back from the database file, and that reading comes after the disk works again.
 */
#include <sys/resource.h>

#include <csignal>
#include <limits>

#include "board/GameCore.h"
#include "drive/Journeys.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "platform/Sqlite.h"
#include "soak/FailingDisk.h"
#include "soak/Installation.h"

namespace solvary::soak {
namespace {

// As a number of bad writes it means that, once failing begins, no later write of that save gets
// through.
constexpr int forEver = std::numeric_limits<int>::max();

/// No file at all can be written while it lives.
class FullDisk {
public:
    FullDisk() {
        // The signal's default action would end the process; ignored, the write merely returns an
        // error. Only the soft limit drops to zero, because a process without privileges could not
        // raise a lowered hard limit again.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit nothing{0, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

/// The board as the next start would find it in the database; none between a game over and the next save.
TileValues storedBoard(const Installation& installation) {
    Sqlite database(installation.options.dataFolder + "/db.sqlite", Sqlite::Mode::ReadOnly);
    require(asText(database.query("PRAGMA integrity_check").at(0).at(0)) == "ok", "the database is damaged");
    const std::string text = asText(database.query("SELECT savedGame FROM UserProfile").at(0).at(0));
    return text.empty() ? TileValues() : fromJson<SavedGame>(text).blocksList;
}

TileValues save() {
    GameCore::instance().saveGame(false, false);
    prefs().save();
    return GameCore::instance().board.values();
}

/// Plays on until the board can be saved again.
void move(Installation& installation, int moves = 1) {
    journeys::keepPlaying(installation.game(), moves);
    journeys::enterGame(installation.game());
    installation.check();
}

void failEachWriteOfASave(Installation& installation, int badWrites) {
    // Moves the failure one write further each time. If a save takes three writes, 0, 1 and 2 good
    // ones break the first, second and third, and with 3 nothing fails, which ends the loop.
    for (int goodWrites = 0;; ++goodWrites) {
        move(installation);
        const TileValues saved = save();
        require(saved == storedBoard(installation), "a save after a failed one did not arrive");
        move(installation);
        // Read from the file and not taken from save(), since the move in between may have stored
        // a newer board.
        const TileValues earlier = storedBoard(installation);

        std::optional<FailingDisk> disk(std::in_place, goodWrites, badWrites);
        const TileValues latest = save();
        const bool failed = disk->hasFailed();
        disk.reset();

        const TileValues stored = storedBoard(installation);
        // The new board may still arrive despite a failure, but a mixture of both never may.
        require(stored == latest || (failed && stored == earlier), "a failed write spoilt the earlier save");
        // Guards the trial itself: if even the first write cannot be made to fail, the loop would
        // prove nothing.
        require(failed || goodWrites > 0, "no write was made to fail");
        if (!failed) return;
    }
}

void playAndStartOnAFullDisk(Installation& installation, int moves) {
    const TileValues saved = save();
    const std::string player = globals().userProfile.userId;
    {
        const FullDisk disk;
        move(installation, moves);
        const std::string score = globals().userProfile.score;
        installation.run("background 100000");
        require(globals().userProfile.score == score, "a pause undid what could not be saved");
        installation.check();
        installation.quit();
        try {
            installation.start().wait(10);
        } catch (const std::exception&) {
            // Refusing to start is fine, as long as nothing is lost.
        }
        // Quits inside the block, so that closing the game cannot write either.
        installation.quit();
    }
    journeys::reachHome(installation.start());
    require(globals().userProfile.userId == player && storedBoard(installation) == saved, "a full disk lost the save");
    move(installation);
}

}  // namespace

void failWrites(const Trial& trial) {
    Installation installation(trial);
    journeys::reachHome(installation.start());
    journeys::storeGame(journeys::gameAt(6));
    for (int round = 0; round < trial.size; ++round) failEachWriteOfASave(installation, round % 2 == 0 ? 1 : forEver);
    playAndStartOnAFullDisk(installation, 10 * trial.size);
}

}  // namespace solvary::soak
