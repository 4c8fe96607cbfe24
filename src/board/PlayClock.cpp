/*
 * Adds the time between one-second ticks to a total, measured on the clock rather than counted in
 * ticks.
 */
#include "board/PlayClock.h"

#include <algorithm>

#include "platform/Clock.h"

namespace solvary {

void PlayClock::start(const bool& gameOver) {
    lastTime = now();
    // The routine keeps the address of the flag, which must therefore outlive the counting.
    startRoutine(*this, updatePlayTime(&gameOver));
}

void PlayClock::setPaused(bool paused) {
    isGamePaused = paused;
    // Otherwise the next tick would also count the time since the last one before the return.
    if (!paused) lastTime = now();
}

Routine PlayClock::updatePlayTime(const bool* gameOver) {
    for (;;) {
        co_await waitSeconds(1);
        if (*gameOver) co_return;
        // The player may have set the clock back.
        if (!isGamePaused) time += std::max((now() - lastTime).totalSeconds(), 0.0);
        lastTime = now();
    }
}

}  // namespace solvary
