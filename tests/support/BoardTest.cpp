/*
 * Turns a prepared position into a running game. The position goes as JSON into the stored profile
 * while the home screen is up, and the game is then entered through its play button, as a player
 * would. The readers for blocks, dock, score and diamonds look at live state, so they need an
 * entered game, while the stored game is read back from the database.
 */
#include "support/BoardTest.h"

#include "drive/Journeys.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"

namespace solvary {
namespace {

constexpr int normalTileCount = 44;

}  // namespace

// Tiles that are not named stay 0, which means empty: {{24, 3}} puts exponent 3 on tile 24 and
// leaves the other 43 free. A tile id past 43 throws.
SavedGame BoardTest::gameWith(const Blocks& blocks, int dock1, int dock2) {
    SavedGame position{std::vector<int>(normalTileCount), 1, 5, 7, dock1, dock2};
    for (const auto& [tile, exp] : blocks) position.blocksList.at(tile) = exp;
    return position;
}

SavedGame BoardTest::fullGame() {
    const auto shape = BoardShape::chooseBoardShape(8);
    SavedGame position = gameWith({}, 5);
    // Exponents go by column and repeat after three: column 4 gives 1 + 4 % 3 = 2.
    for (int tile = 0; tile < normalTileCount; ++tile) position.blocksList[tile] = 1 + shape.cellOf(tile).col % 3;
    return position;
}

void BoardTest::store(const std::string& savedGame, int highestExp) {
    startAtHome();
    run("pref TutorialState int 10");
    UserProfile profile = globals().userProfile;
    profile.savedGame = savedGame;
    profile.exp = profile.maxExp = highestExp;
    profile.stars = startDiamonds;
    DatabaseManager::instance().SaveUserProfile(profile);
}

void BoardTest::enterGame() {
    while (!topScreen().empty()) {
        back();
        wait(1);
    }
    tap("OnBtnPlayClick");
    waitUntil([this] { return scene() == "Game"; });
    wait(1);
    // The start screen does not come up every time, so its absence is no failure.
    if (canTap("onStartScreenTap")) {
        tap("onStartScreenTap");
        wait(1);
    }
}

void BoardTest::playFrom(const SavedGame& position) {
    store(toJson(position), position.maxBlockExp);
    enterGame();
}

BoardTest::Blocks BoardTest::blocks() {
    Blocks standing;
    // Empty tiles have no entry here, whereas the saved form holds a 0 for them.
    for (const Block* block : core().board.blocks()) standing[core().board.tileOf(*block)->id] = block->ValueExp;
    return standing;
}

std::vector<int> BoardTest::dock() {
    std::vector<int> exponents;
    for (const Block* block : core().newPieces.blocks()) exponents.push_back(block->ValueExp);
    return exponents;
}

int BoardTest::score() {
    return std::stoi(globals().userProfile.score);
}

int BoardTest::diamonds() {
    return globals().userProfile.stars;
}

SavedGame BoardTest::storedGame() {
    return fromJson<SavedGame>(DatabaseManager::instance().GetUserProfile().value().savedGame);
}

void BoardTest::expectViewsAgree() {
    EXPECT_EQ(journeys::viewsAmiss(), "");
}

}  // namespace solvary
