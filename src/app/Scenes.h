#pragma once

#include "platform/engine/Stage.h"

namespace solvary {

/// Says what each of the four scenes holds.
void registerScenes(Stage& stage);

}  // namespace solvary
