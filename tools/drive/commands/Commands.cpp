/*
 * Builds the one table of commands from the topics' add functions and looks up in it the command
 * that a line begins with.
 */
#include "drive/commands/Commands.h"

namespace solvary {

Command CommandTable::find(Arguments& arguments) const {
    if (arguments.empty()) throw std::invalid_argument("the line holds no command");
    std::string name = arguments.word();
    // The second word is taken only when the first is no command. "doc get users u1" becomes "doc
    // get" and leaves "users u1"; "tap Play" matches at once and leaves "Play". A command named
    // "doc" would therefore hide "doc get".
    if (!commands.contains(name) && !arguments.empty()) name += ' ' + arguments.word();
    const auto found = commands.find(name);
    if (found == commands.end()) throw std::invalid_argument("unknown command: " + name);
    return found->second;
}

const CommandTable& commandTable() {
    // Built on the first call and constant from then on. State fields keep the order of these
    // calls: player, shell, board.
    static const CommandTable whole = [] {
        CommandTable table;
        addPlayerCommands(table);
        addPlatformCommands(table);
        addShellCommands(table);
        addBoardCommands(table);
        addCloudCommands(table);
        addServiceCommands(table);
        return table;
    }();
    return whole;
}

}  // namespace solvary
