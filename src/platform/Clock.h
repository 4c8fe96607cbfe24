#pragma once

#include "platform/DateTime.h"
#include "platform/Singleton.h"

namespace solvary {

/// The device's clock. The player can move it in either direction.
class Clock : public Singleton<Clock> {
public:
    virtual ~Clock() = default;

    virtual DateTime now() const = 0;
    virtual DateTime utcNow() const = 0;
    /// Seconds since the application started; never goes back.
    virtual double uptime() const = 0;
};

/// The local time.
inline DateTime now() {
    return Clock::instance().now();
}

}  // namespace solvary
