#pragma once

#include <any>
#include <map>

#include "shell/screens/ScreenType.h"

namespace solvary {

/// A plausible data record for every screen that can be opened.
std::map<ScreenType, std::any> sampleScreens();
/// The same, with the longest numbers and the highest blocks where a record holds them.
std::map<ScreenType, std::any> stressedSamples();

}  // namespace solvary
