#pragma once

#include "foundation/records/SavedGame.h"

namespace solvary {

class Random;

/// A game from which a player carries on at that highest block: the block itself and a third of a board of lower ones.
SavedGame starterBoard(int highestExp, Random& random);

}  // namespace solvary
