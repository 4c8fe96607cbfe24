#pragma once

namespace solvary {

/// For when the profile's saved game has been replaced from outside. A board that is still open can no longer save
/// itself over it, and the scene is loaded afresh as soon as no screen covers it.
void retireStaleScene();

}  // namespace solvary
