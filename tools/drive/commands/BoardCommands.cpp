// The board and the dock.

#include "board/GameCore.h"
#include "drive/Bot.h"
#include "drive/commands/Commands.h"

namespace solvary {
namespace {

// Each board command gets the game through here, so in a scene without a board it throws this
// message instead of going on.
GameCore& core() {
    if (!GameCore::find()) throw std::runtime_error("this scene has no board");
    return GameCore::instance();
}

// Tile ids run from 0 to tileCount() - 1: with 25 tiles, 24 is the last one accepted, and -1 and
// 25 throw.
Vec2 tilePosition(Arguments& arguments) {
    const int id = arguments.integer();
    if (id < 0 || id >= core().board.shape.tileCount()) throw std::invalid_argument("the board has no such tile");
    return core().board.tile(id).worldPosition();
}

Vec2 dockPosition() {
    return core().blockGeneratorRect.worldPosition();
}

void tapTile(Driver& driver, Arguments& arguments, Json&) {
    driver.finger.tapAt(tilePosition(arguments));
}

void tapDock(Driver& driver, Arguments&, Json&) {
    driver.finger.tapAt(dockPosition());
}

void drop(Driver& driver, Arguments& arguments, Json&) {
    // The piece is held above the finger, so for the lowest rows the finger ends close to where it began.
    // It goes by way of the tile, to lift the piece off in any case.
    const Vec2 tile = tilePosition(arguments);
    // All the points are worked out before the finger goes down, so a bad tile id throws without
    // leaving a touch held.
    const Vec2 dock = dockPosition();
    const Vec2 release = core().newPieces.fingerFor(tile);
    driver.finger.down(dock);
    // Three moves make the drag. With the dock at y = -600 and the tile at y = 200, the finger
    // passes y = -200, then 200, and ends at the release point.
    for (const Vec2 point : {lerp(dock, tile, 0.5f), tile, release}) driver.finger.move(point);
    driver.finger.up();
}

void play(Driver& driver, Arguments& arguments, Json& answer) {
    const int moves = arguments.integer();
    // The word may be left out, which means careful play; a word other than "careless" makes
    // choice() throw.
    const bool careless = !arguments.empty() && arguments.choice({"careless"}) == "careless";
    // Called only for its exception: without a board the command ends here, before a Bot is made.
    core();
    answer["moves"] = Bot(driver, careless ? Bot::Style::Careless : Bot::Style::Careful).play(moves);
}

void describe(Driver&, Json& state) {
    // Each field is set to null first, so the state has the same keys in a scene without a board,
    // and a reader can tell "no board" (null) from "no locked tiles" (an empty list).
    for (const char* field : {"board", "locks", "dock", "slot", "winMin", "winMax", "maxBlockExp", "inputsEnabled"}) {
        state[field] = nullptr;
    }
    const GameCore* game = GameCore::find();
    if (!game) return;

    state["board"] = game->board.values();
    state["locks"] = Json::array();
    for (const BoardTile* tile : game->board.boardTilesList()) {
        if (tile->isLocked()) state["locks"].push_back(tile->id);
    }
    state["dock"] = Json::array();
    for (const Block* block : game->newPieces.blocks()) state["dock"].push_back(block->ValueExp);
    state["slot"] = game->newPieces.block1PosIndex();
    state["winMin"] = game->progression.window.winMin;
    state["winMax"] = game->progression.window.winMax;
    state["maxBlockExp"] = game->progression.maxBlockExp;
    state["inputsEnabled"] = game->gate.inputsEnabled();
}

}  // namespace

void addBoardCommands(CommandTable& table) {
    table.commands.insert({{"tap-tile", tapTile}, {"tap-dock", tapDock}, {"drop", drop}, {"play", play}});
    table.stateFields.push_back(describe);
}

}  // namespace solvary
