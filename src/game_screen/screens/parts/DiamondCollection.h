#pragma once

#include "platform/engine/Label.h"

namespace solvary {

/// Opens the screen that flies diamonds into the game's counter; it grants nothing.
/// Outside the game scene they fly to the top left corner, and `spareCounter` counts them.
void showDiamondCollection(int amount, Label& spareCounter, Action onEnd);

}  // namespace solvary
