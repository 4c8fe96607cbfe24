/*
 * Reads the system's wall clock for dates and a steady clock for uptime, so changing the system
 * time does not disturb uptime.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace solvary {
namespace {

double steadySeconds() {
    // The starting point of this count is arbitrary; only differences between two readings mean
    // anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : startedAt(steadySeconds()) {}

DateTime SystemClock::now() const {
    const DateTime utc = utcNow();
    const std::time_t seconds = utc.unixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC, daylight saving included: two hours ahead adds 7200
    // seconds' worth of ticks.
    return {utc.ticks() + local.tm_gmtoff * TimeSpan::ticksPerSecond, DateTime::Kind::Local};
}

DateTime SystemClock::utcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::of({.year = 1970}, DateTime::Kind::Utc) + TimeSpan{since1970.count()};
}

double SystemClock::uptime() const {
    return steadySeconds() - startedAt;
}

}  // namespace solvary
