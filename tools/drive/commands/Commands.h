#pragma once

#include <map>

#include "drive/Driver.h"
#include "drive/commands/Arguments.h"

namespace solvary {

/// Adds its fields, if any, to the answer. A failure is thrown.
using Command = void (*)(Driver&, Arguments&, Json& answer);
using StateFields = void (*)(Driver&, Json& state);
/// Runs when the game has been made, before its first frame.
using Attachment = void (*)(Driver&);

struct CommandTable {
    /// By their first word, or their first two ("service video").
    std::map<std::string, Command> commands;
    std::vector<StateFields> stateFields;
    std::vector<Attachment> attachments;

    /// Takes the command's name off the arguments.
    Command find(Arguments& arguments) const;
};

const CommandTable& commandTable();

// One file for each topic.
void addPlayerCommands(CommandTable& table);
void addPlatformCommands(CommandTable& table);
void addShellCommands(CommandTable& table);
void addBoardCommands(CommandTable& table);
void addCloudCommands(CommandTable& table);
void addServiceCommands(CommandTable& table);

}  // namespace solvary
