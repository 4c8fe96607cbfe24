/*
 * Turns the game in progress into JSON inside the user's profile, and back into a board. If the
 * profile cannot be written, the text goes to the preferences instead, and the next load prefers
 * that copy to the profile's own. Loading checks the values before it touches the board; a game
 * that fails is dropped, and `recover` tries to start again from the best block known. Failures
 * are reported rather than passed on, so a bad save does not stop the scene.
 */
#include "board/GameSaver.h"

#include <algorithm>
#include <optional>

#include "board/GameCore.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StackTrace.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/ports/Quests.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {
namespace {

/// How far a save got; reported when it fails.
enum SaveStep { Begun, Recorded, Serialised, PlayTimeStored, InProfile, ProfileStored };

/// Stands in a record whose text had no list of tiles.
const TileValues missingList{noBlock};

// The list is filled in before reading, so it keeps this value if the text has none, and
// `loadGame` can tell. A field of the wrong kind throws and ends in the handler there.
SavedGame parse(const std::string& text) {
    SavedGame game{.blocksList = missingList};
    record_json::read(text, game.fields(), OnMismatch::Throw);
    return game;
}

/// The game that a failed write of the profile left behind. It is offered once.
std::optional<SavedGame> takeRescuedGame() {
    const std::string text = prefs().getString(SavedGame::rescueKey);
    // Deleted before it is parsed, so that a broken text is not tried again at each start.
    prefs().deleteKey(SavedGame::rescueKey);
    const auto game = fromUntrustedJson<SavedGame>(text);
    return game && !game->blocksList.empty() && isPlayable(*game) ? game : std::nullopt;
}

void showToDeveloper(const std::exception& failure) {
    if (!uiGlobals().isDeveloperUser) return;
    screens().pushScreen(ScreenType::InfoDialog, InfoData{.title = "Load Game Exception",
                                                          .infoText = messageAndTrace(failure),
                                                          .textAlignment = TextAnchor::UpperLeft});
}

}  // namespace

void GameSaver::saveGame(bool saveOnServer, bool forceSave) {
    // An ordinary save needs a board that is set up, a start block that is chosen and a game that
    // is not over. `forceSave` passes over all of these and over `gameCanSave` too.
    const bool inProgress = !core.cycle.gameOver && !core.waitingForNewBlockSelection && core.isBoardInit;
    if (!forceSave && !(inProgress && core.gameCanSave)) return;

    // Declared outside the `try` so that the handler can read it. It names the last step
    // completed: level 2 means that the text was made and that handing over the play time failed.
    SaveStep debugLineLevel = Begun;
    try {
        // Lets blocks under way arrive first, so that the record and the board agree.
        core.cycle.finishLanding();
        core.board.refreshBoard();
        const SavedGame game = record();
        debugLineLevel = Recorded;
        const std::string text = toJson(game);
        debugLineLevel = Serialised;
        // The counter is set to 0 as it is handed over, so the next save reports only the time
        // since this one.
        if (auto* hud = GameHud::find()) Analytics::instance().savePlayTime(std::exchange(hud->playTimeCounter, 0));
        debugLineLevel = PlayTimeStored;
        UserProfile& profile = globals().userProfile;
        if (const auto& collected = globals().userBlocksCollected) profile.blocks = listToJson(*collected);
        profile.savedGame = text;
        debugLineLevel = InProfile;
        // A refused write is no exception. The text is put aside and the function ends here,
        // without storing locks or quests.
        if (!ProfileWriter::instance().updateUserProfile(profile, saveOnServer)) {
            return prefs().setString(SavedGame::rescueKey, text);
        }
        debugLineLevel = ProfileStored;
        // An older rescued game must go once a newer one is stored, or the next load would prefer
        // it.
        prefs().deleteKey(SavedGame::rescueKey);
        core.locks.saveLockedTiles();
        saveQuests();
    } catch (const std::exception& failure) {
        Analytics::instance().logEvent("GES_M", {{"BS", boardSize()}});
        reportFailure(fmt::format("saveGame level: {}", static_cast<int>(debugLineLevel)), failure);
    }
}

void GameSaver::keepUpWithScore() {
    // Changes the profile in memory only; it reaches storage with the next write of the profile.
    if (core.gameCanSave && !core.isTutorialRunning()) globals().userProfile.savedGame = toJson(record());
}

SavedGame GameSaver::record() const {
    const auto expOf = [](const Block* block) { return block ? block->ValueExp : noBlock; };
    return {.blocksList = core.cycle.landedValues(),
            .winMin = core.progression.window.winMin,
            .winMax = core.progression.window.winMax,
            .maxBlockExp = core.progression.maxBlockExp,
            .newBlockExp1 = expOf(core.newPieces.block1()),
            .newBlockExp2 = expOf(core.newPieces.block2()),
            .time = core.playClock.time};
}

// Has its own handler because the game is already stored by now: a failure here is logged as an
// event of its own, not as a failed save.
void GameSaver::saveQuests() {
    try {
        Quests::instance().saveDailyQuestData();
    } catch (const std::exception&) {
        Analytics::instance().logEvent("GES_DQ", {{"BS", boardSize()}});
    }
}

// True means that the board has been filled, either with the saved game or with a new one from
// `recover`. False leaves it to the caller to start a new game.
bool GameSaver::loadGame() {
    core.playClock.time = 0;
    const std::string text = globals().userProfile.savedGame;
    if (text.empty()) return false;
    // Taken only when the profile holds a game as well; an empty profile returns before this and
    // leaves the rescued copy where it is.
    const auto rescued = takeRescuedGame();

    // Stands outside the `try` for the sake of `maxBlockExp`. If parsing throws, the default value
    // remains; if the check or the restoring fails, the handler gets the value that was saved.
    SavedGame game;
    try {
        game = rescued ? *rescued : parse(text);
        if (game.blocksList == missingList) Analytics::instance().logEvent("GEL_LN", {});
        if (!isPlayable(game)) throw JsonError("The saved game holds impossible values");
        restore(game);
    } catch (const std::exception& failure) {
        return recover(failure, game.maxBlockExp);
    }
    restoreLocksAndWindow();
    return true;
}

void GameSaver::restore(const SavedGame& game) {
    // Progress and window are set before any piece is made, so that the fallback draw below meets
    // the restored state.
    core.progression.maxBlockExp = game.maxBlockExp;
    core.progression.window = {game.winMin, game.winMax};
    core.playClock.time = game.time;
    core.newPieces.generateLoadGameBlocks(game.newBlockExp1, game.newBlockExp2);
    // A record holds `noBlock` for a piece that was missing, and the dock must not start empty.
    if (!core.newPieces.block1()) core.newPieces.generateNewBlocks();
    core.generateBoard(game.blocksList);
}

// Runs when the blocks are already in place. A failure is only reported, and the game goes on with
// what has been restored.
void GameSaver::restoreLocksAndWindow() {
    Progression& progression = core.progression;
    try {
        core.locks.getAndSetSaveLockTiles();
        progression.checkNUpdateExpWindow(progression.maxBlockExp, false);
        progression.removeEliminatedBlocks([this] { core.cycle.onEliminationCompletion(); });
    } catch (const std::exception&) {
        reportLoad("GEL_1", {{"REB", progression.maxBlockExp}, {"MB", progression.maxBlockExp}});
    }
}

bool GameSaver::recover(const std::exception& failure, int reachedExp) {
    showToDeveloper(failure);
    UserProfile& profile = globals().userProfile;
    // Cleared and written out before the new attempt, so that the same text cannot fail again at
    // the next start.
    profile.savedGame.clear();
    ProfileWriter::instance().updateUserProfile(profile, true);

    // A value of 1 or less says nothing about the progress made. If the saved block is unknown, a
    // score of 3200 against a best of 5000 gives up, while 5000 against 5000 goes on with the
    // profile's `maxExp`, raised to 1 if it is 0.
    const bool knowsItsBlock = reachedExp > 1 && isBlockExp(reachedExp);
    if (!knowsItsBlock && profile.maxScore != profile.score) {
        reportLoad("GEL_4", {{"MB_Non", core.progression.maxBlockExp}});
        return false;
    }
    // A game that holds the best score is taken to hold the best block too.
    const int exp = knowsItsBlock ? reachedExp : std::clamp(profile.maxExp, 1, Constants::infinityExp);
    try {
        core.onNewBlockSelectionAtStartup(exp);
        reportLoad(knowsItsBlock ? "GEL_2" : "GEL_2_1", {{"MB", exp}});
        return true;
    } catch (const std::exception& again) {
        // The attempt may have stopped halfway. After false, `start` begins a new game on this
        // same board, so it has to be empty.
        core.clearBoard();
        if (knowsItsBlock) {
            reportLoad("GEL_3", {{"MB_Ex", exp}});
            logExceptionOnCrashlytics(std::runtime_error("GEL_3: " + stackTrace()));
            showToDeveloper(again);
        } else {
            reportLoad("GEL_2_2", {{"MB", exp}});
        }
        return false;
    }
}

std::string GameSaver::boardSize() const {
    return fmt::format("{}x{}", core.board.shape.rows(), core.board.shape.cols());
}

// The parameters are taken by value because two more are appended for each event.
void GameSaver::reportLoad(const char* event, EventParameters parameters) const {
    parameters.emplace_back("BS", boardSize());
    parameters.emplace_back("WS", ComplexityManager::getWinSize());
    Analytics::instance().logEvent(event, parameters);
}

}  // namespace solvary
