#pragma once

#include <any>
#include <map>

#include "shell/screens/ScreenType.h"

namespace solvary {

/// A plausible data record for every screen that can be opened.
std::map<ScreenType, std::any> sampleScreens();

}  // namespace solvary
