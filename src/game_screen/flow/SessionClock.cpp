#include "game_screen/flow/SessionClock.h"

#include <algorithm>
#include <cmath>

#include "foundation/records/Codes.h"
#include "platform/Clock.h"
#include "shell/ports/Adverts.h"

namespace solvary {
namespace {

constexpr double tickSeconds = 2;
constexpr double secondsBetweenChecks = 8;

}  // namespace

void SessionClock::sceneStarted() {
    lastTime = now();
}

void SessionClock::start() {
    // Every routine counts from the same last tick, so a second one adds no time twice.
    startRoutine(*this, tickForever());
}

Routine SessionClock::tickForever() {
    for (;;) {
        co_await waitSeconds(tickSeconds);
        if (!isPaused) tick();
    }
}

void SessionClock::tick() {
    // A clock that was set back would take time away from the stored play time.
    const double timePassed = std::max((now() - lastTime).totalSeconds(), 0.0);
    lastTime = now();
    playTimeCounter += timePassed;
    adBreakTimeCounter += timePassed;
    if (adBreakTimeCounter < secondsBetweenChecks) return;
    adBreakTimeCounter = 0;
    doShowAdbreak = Adverts::instance().doShowIntersialForGame(AdPlacements::OnAdBreak);
}

void SessionClock::gameResumed() {
    isPaused = false;
    restartAdBreakWait();
}

void SessionClock::restartAdBreakWait() {
    doShowAdbreak = false;
    adBreakTimeCounter = 0;
    lastTime = now();
}

int SessionClock::secondsSinceAdBreakCheck() const {
    return static_cast<int>(std::lround(adBreakTimeCounter));
}

}  // namespace solvary
