#pragma once

#include "platform/Clock.h"

namespace solvary {

/// A clock that moves only when told to. Its time zone is UTC.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : reading(start) {}

    DateTime now() const override { return {reading.ticks(), DateTime::Kind::Local}; }
    DateTime utcNow() const override { return {reading.ticks(), DateTime::Kind::Utc}; }
    double uptime() const override { return running.totalSeconds(); }

    /// Time passes.
    void advance(TimeSpan span) {
        reading = reading + span;
        running = running + span;
    }
    /// The player sets the clock, in either direction.
    void set(DateTime time) { reading = time; }

private:
    DateTime reading;
    TimeSpan running;
};

}  // namespace solvary
