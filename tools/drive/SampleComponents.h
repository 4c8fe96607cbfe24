#pragma once

#include <string_view>

namespace solvary {

/// Plays a component that is no screen, by its class name, in the game scene. False when none has that name.
bool showSampleComponent(std::string_view name);

}  // namespace solvary
