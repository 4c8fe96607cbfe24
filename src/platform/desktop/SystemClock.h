/*
 * Tells the date, local or UTC, and the seconds since it was made.
 */
#pragma once

#include "platform/Clock.h"

namespace solvary {

class SystemClock : public Clock {
public:
    SystemClock();

    DateTime now() const override;
    DateTime utcNow() const override;
    double uptime() const override;

private:
    double startedAt;
};

}  // namespace solvary
