#pragma once

/// Each game has one revive that a video pays for. Deleting the saved game gives it back.
namespace solvary::freeRevive {

/// Whether it is still there and a video is ready.
bool isAvailable();
void useUp();

}  // namespace solvary::freeRevive
