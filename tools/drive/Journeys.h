#pragma once

#include <string>

#include "drive/Driver.h"
#include "foundation/records/SavedGame.h"

/// The longer ways through the game that benchmarks and soak runs take. Each throws when it does not arrive.
namespace solvary::journeys {

/// From the splash scene to the home screen with nothing open over it.
void reachHome(Driver& driver);
/// From there to a board that can be played.
void enterGame(Driver& driver);
/// Makes that many moves, starting a new game after each game over.
void keepPlaying(Driver& driver, int moves, std::uint64_t seed = 1);
/// Goes back until no screen is open.
void closeScreens(Driver& driver);

/// Stores that position as the game in progress of a player who is past the tutorial.
void storeGame(const SavedGame& position);
/// An empty board in a game that has reached that block.
SavedGame gameAt(int maxBlockExp);

/// How the views differ from the blocks of a board at rest; empty when each stands on its tile and shows its value.
std::string viewsAmiss();

}  // namespace solvary::journeys
