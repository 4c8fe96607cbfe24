#pragma once

#include "platform/DateTime.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// Counts the seconds of the game in progress, leaving out those in the background.
class PlayClock : private Owner {
public:
    double time = 0;

    /// Counts until the first tick that finds `gameOver` set.
    void start(const bool& gameOver);
    void setPaused(bool paused);

private:
    Routine updatePlayTime(const bool* gameOver);

    DateTime lastTime;
    bool isGamePaused = false;
};

}  // namespace solvary
