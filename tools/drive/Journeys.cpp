/*
 * Drives the game over longer distances by repeating small steps until a condition holds, and sets
 * up or checks positions for such runs. keepPlaying() calls enterGame() before each round of
 * moves, which closes open screens and presses play until the bot finds a settled board. The views
 * should be checked only on a board at rest, as their positions are compared exactly.
 */
#include "drive/Journeys.h"

#include "board/GameCore.h"
#include "drive/Bot.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"

namespace solvary::journeys {
namespace {

// With a second of waiting after each step, this allows about a minute of game time, plus the time
// that the steps themselves take.
constexpr int mostSteps = 60;
constexpr int tutorialDone = 10;
constexpr int tileCount = 44;

/// Takes a step every second until it has arrived.
void head(Driver& driver, const char* goal, const std::function<bool()>& arrived, const Action& step) {
    // Arrival is tested before the limit, so the result of the last step still counts. The error
    // carries the game's state.
    for (int steps = 0; !arrived(); ++steps) {
        if (steps == mostSteps) throw std::runtime_error(fmt::format("no way to {}: {}", goal, driver.state().dump()));
        step();
        driver.wait(1);
    }
}

bool isCovered() {
    return ScreensManager::find() && screens().stackCount() > 0;
}

}  // namespace

void closeScreens(Driver& driver) {
    head(driver, "close the screens", std::not_fn(isCovered), [&] { driver.finger.back(); });
}

void reachHome(Driver& driver) {
    head(
        driver, "the home screen", [] { return stage().sceneName() == "Home"; }, [] {});
    // Gives screens that open just after arrival a second to reach the stack, or closeScreens()
    // would find nothing to close.
    driver.wait(1);
    closeScreens(driver);
}

void enterGame(Driver& driver) {
    const auto canPlay = [&] {
        // The order matters: instance() is used only once find() has shown that there is a game,
        // and the bot settles only a game that is not over.
        return GameCore::find() && !GameCore::instance().cycle.gameOver && Bot(driver, Bot::Style::Careful).settle();
    };
    head(driver, "a board", canPlay, [&] {
        // Closes one screen per step before play is pressed. run() does not throw, so a button
        // that cannot be reached yet is simply tried again a second later.
        if (isCovered()) return driver.finger.back();
        driver.run("tap OnBtnPlayClick");
    });
}

void keepPlaying(Driver& driver, int moves, std::uint64_t seed) {
    Bot bot(driver, Bot::Style::Careful, seed);
    while (moves > 0) {
        enterGame(driver);
        // The bot may stop early. If 10 moves are asked for and the game ends after 4, the next
        // round enters a new game for the other 6.
        const int made = bot.play(moves);
        // A pair that fits nowhere is no game over: a player would discard it or use a power-up.
        if (made == 0 && !GameCore::instance().cycle.gameOver)
            throw std::runtime_error("no move: " + driver.state().dump());
        moves -= made;
    }
}

void storeGame(const SavedGame& position) {
    prefs().setInt("TutorialState", tutorialDone);
    // A copy is changed and saved; the profile in the globals is not touched here.
    UserProfile profile = globals().userProfile;
    profile.savedGame = toJson(position);
    profile.exp = profile.maxExp = position.maxBlockExp;
    database().SaveUserProfile(profile);
}

SavedGame gameAt(int maxBlockExp) {
    // Loading raises the window as far as the highest block asks.
    return {std::vector<int>(tileCount), 1, 5, maxBlockExp, -1, -1};
}

std::string viewsAmiss() {
    const HexBoard& board = GameCore::instance().board;
    auto views = board.blockViews();
    // A leaving view is ignored only while its animation runs. One that stays behind afterwards is
    // still counted and reported.
    std::erase_if(views, [](const Block* view) { return view->isLeaving() && tween::isRunning(*view); });
    // The order of the views does not matter. Equal numbers in the message mean that the two lists
    // hold different blocks.
    if (!std::ranges::is_permutation(views, board.blocks())) {
        return fmt::format("{} views for {} blocks", views.size(), board.blocks().size());
    }
    for (Block* block : views) {
        const BoardTile* tile = board.tileOf(*block);
        if (!tile) return "a block does not know its tile";
        const Label& number = block->valueText();
        // The infinity block passes whatever its label says. Any other must show its exponent in
        // full opacity, such as 7 for ValueExp 7.
        const bool showsItsValue = block->ValueExp == Constants::infinityExp ||
                                   (number.text() == std::to_string(block->ValueExp) && number.colorAlpha() == 1);
        if (!showsItsValue) return fmt::format("the block on tile {} does not show its value", tile->id);
        if (block->position() != tile->position() || block->scale().x != 1) {
            return fmt::format("the block on tile {} is out of place", tile->id);
        }
    }
    return {};
}

}  // namespace solvary::journeys
