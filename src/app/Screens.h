#pragma once

#include "shell/screens/ScreenCatalog.h"

namespace solvary {

/// Says which class answers each screen type, and how it comes and goes.
void registerScreens(ScreenCatalog& catalog);

}  // namespace solvary
