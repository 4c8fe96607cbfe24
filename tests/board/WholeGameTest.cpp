/*
 * Lets a bot play whole games on boards of 7, 8 and 9 rows. Whenever the bot finds the game
 * settled, the board, its views and the saved game are compared, so a mismatch shows at the move
 * that caused it. One test goes through a restart to game over, the other drops pieces and uses
 * power-ups without waiting for the board to come to rest.
 */
#include "board/rules/MergeRules.h"
#include "drive/Bot.h"
#include "foundation/state/Globals.h"
#include "support/BoardTest.h"

namespace solvary {
namespace {

/// By the board's number of rows.
class WholeGames : public BoardTest, public testing::WithParamInterface<int> {
protected:
    void enterOnBoard() {
        // The size has to be set before the game is entered, and again after a restart. Eight rows
        // go with 11 columns, 7 and 9 with 13.
        globals().boardSize_Rows = GetParam();
        globals().boardSize_Cols = GetParam() == 8 ? 11 : 13;
        enterGame();
    }

    static void expectAllInAgreement() {
        expectViewsAgree();
        const TileValues values = core().board.values();
        for (int tile = 0; tile < std::ssize(values); ++tile) {
            // The result leaves out the tile itself, so two or more matches would be a group of
            // three that should have merged.
            EXPECT_LT(getSameExpAdjacentBlocks(core().board.shape, values, tile).size(), 2u) << "tile " << tile;
        }
        core().saveGame(false, false);
        const SavedGame saved = storedGame();
        EXPECT_TRUE(isPlayable(saved));
        EXPECT_EQ(saved.blocksList, values);
        EXPECT_EQ(saved.newBlockExp1, dock().front());
        // A failed EXPECT does not stop a test. Throwing ends the bot's run at the first mismatch
        // instead of repeating it for every later move.
        if (HasFailure()) throw std::runtime_error("Board, views and saved game have parted");
    }

    Bot checkingBot(Bot::Style style) {
        Bot bot(game(), style);
        bot.whenSettled = expectAllInAgreement;
        return bot;
    }
};

TEST_P(WholeGames, StayInAgreementFromTheFirstMoveThroughARestartToGameOver) {
    store("");
    enterOnBoard();
    // A careful bot must last all 150 moves, or the restart below would be tried on a finished
    // game.
    ASSERT_EQ(checkingBot(Bot::Style::Careful).play(150), 150);
    EXPECT_GT(core().progression.window.winMin, 1);

    const auto left = std::tuple(blocks(), dock().front(), score(), core().progression.maxBlockExp);
    restart();
    enterOnBoard();
    EXPECT_EQ(std::tuple(blocks(), dock().front(), score(), core().progression.maxBlockExp), left);

    checkingBot(Bot::Style::Careless).play(1000);
    EXPECT_TRUE(core().board.isFull());
    waitForScreen("OOMPowerupScreen");
}

TEST_P(WholeGames, SurviveAPlayerWhoNeverWaits) {
    store("");
    enterOnBoard();
    globals().userProfile.stars = 100'000;
    Bot bot = checkingBot(Bot::Style::Careful);
    // Seeded by the number of rows, so a failing board repeats the same pauses and taps.
    Random whim(GetParam());
    constexpr std::array clicks{&PowerUps::onPowerUpDestroyClick, &PowerUps::onPowerUpBombClick,
                                &PowerUps::onPowerUpSwapClick, &PowerUps::onPowerUpBlock2xClick};
    const auto dither = [&] { wait(whim.between(0, 0.5f)); };

    for (int round = 0; round < 25 && bot.settle(); ++round) {
        for (int piece = 0; piece < 3; ++piece) {
            bot.dropPiece();
            dither();
        }
        // An open screen covers the board, so this round skips its power-up.
        if (!topScreen().empty()) continue;
        (core().powerUps.*clicks[round % clicks.size()])();
        // The first tap may have cleared the board, and picking from an empty one would read past
        // its end.
        for (int taps = 0; taps < 2 && !blocks().empty(); ++taps) {
            dither();
            const Blocks standing = blocks();
            tapTile(std::next(standing.begin(), whim.range(0, static_cast<int>(standing.size())))->first);
        }
    }
    EXPECT_GT(score(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, WholeGames, testing::Values(7, 8, 9));

}  // namespace
}  // namespace solvary
