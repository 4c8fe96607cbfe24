#pragma once

#include "platform/DateTime.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// Counts the seconds played in the foreground, and now and then asks whether an ad break is due.
class SessionClock : private Owner {
public:
    /// The seconds are added to that counter, which every save empties.
    explicit SessionClock(double& playTimeCounter) : playTimeCounter(playTimeCounter) {}

    /// The advert policy allowed an ad break at the last check.
    bool doShowAdbreak = false;

    /// The clock counts from the scene's start, also the seconds spent before the game began.
    void sceneStarted();
    /// Starts the ticks.
    void start();
    void gamePaused() { isPaused = true; }
    void gameResumed();
    /// Withdraws the permission and starts the wait for the next check afresh.
    void restartAdBreakWait();
    /// The play time that the screens report.
    int secondsSinceAdBreakCheck() const;

private:
    Routine tickForever();
    void tick();

    double& playTimeCounter;
    double adBreakTimeCounter = 0;
    DateTime lastTime;
    bool isPaused = false;
};

}  // namespace solvary
