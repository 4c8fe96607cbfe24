// The game in progress, as the profile's column holds it and as the preference that rescues a failed write does.
#include "board/GameCore.h"
#include "board/rules/ExponentWindow.h"
#include "board/rules/SavedGameRules.h"
#include "drive/Journeys.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "fuzz/FuzzGame.h"
#include "platform/Preferences.h"

namespace solvary::fuzz {
namespace {

/// The first byte tells where the rest goes, and whether the game holds the player's best score.
enum Place : char { InProfile = 'P', WithBestScore = 'B', Rescued = 'R' };

/// A sound game for the profile while the rescued one is read.
const std::string& soundGame() {
    static const std::string text = toJson(journeys::gameAt(9));
    return text;
}

/// What the board holds must be a game that plays on, and what it writes must read back as the same.
void checkBoard(GameCore& core) {
    const TileValues values = core.cycle.landedValues();
    require(std::ranges::all_of(values, [](int exp) { return exp == 0 || isBlockExp(exp); }), "a tile has no value");
    require(std::ssize(values) == core.board.shape.tileCount(), "the board has lost tiles");
    const Progression& progression = core.progression;
    require(isBlockExp(progression.maxBlockExp), "the highest block is out of range");
    // The window is taken as it was stored, inverted or not: pieces are drawn upward from its bottom.
    require(isBlockExp(progression.window.winMin) && isBlockExp(progression.window.winMax),
            "the window is out of range");
    const Block* dealt = core.newPieces.block1();
    require(dealt && isBlockExp(dealt->ValueExp), "the dock has no piece");

    core.saver.keepUpWithScore();
    const auto written = fromUntrustedJson<SavedGame>(globals().userProfile.savedGame);
    require(written && isPlayable(*written),
            "the game written cannot be read again: " + globals().userProfile.savedGame);
}

}  // namespace

std::vector<std::string> seeds(FuzzGame& game) {
    game.enterGame();
    journeys::keepPlaying(game.driver, 6);
    GameCore::instance().saveGame(false, true);
    const std::string played = globals().userProfile.savedGame;
    std::vector<std::string> seeds;
    for (const std::string& text : {played, soundGame(), toJson(journeys::gameAt(30))}) {
        for (const Place place : {InProfile, WithBestScore, Rescued}) seeds.push_back(char(place) + text);
    }
    return seeds;
}

void readInput(FuzzGame& game, std::string_view input) {
    if (input.empty()) return;
    stopCopyingReports();
    game.enterGame();
    GameCore& core = GameCore::instance();
    // Every input meets the same player, whatever the one before did.
    static const UserProfile player = globals().userProfile;
    globals().userProfile = player;
    if (input[0] == WithBestScore) globals().userProfile.maxScore = player.score;
    const std::string text(input.substr(1));
    if (input[0] == Rescued) {
        globals().userProfile.savedGame = soundGame();
        prefs().setString(SavedGame::rescueKey, text);
    } else {
        globals().userProfile.savedGame = text;
    }
    core.clearBoard();
    core.progression.resetGameParams();
    core.waitingForNewBlockSelection = false;
    core.cycle.gameOver = false;
    if (core.saver.loadGame()) checkBoard(core);
    require(!prefs().hasKey(SavedGame::rescueKey), "the rescued game would be offered again");
    game.frame();
    game.check();
}

}  // namespace solvary::fuzz
