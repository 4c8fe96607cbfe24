/*
 * Sets up what the process shares at start-up and keeps a few values in the preference store.
 * Counters are written through to the store at each change, and the choice of clock is held there
 * as 1 or 0. The constructor reads the device's version and the clock, so both have to work before
 * it runs.
 */
#include "foundation/state/Globals.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace solvary {
namespace {

constexpr std::string_view serverTimeKey = "Use_Server_DateTime";

}  // namespace

int StoredCounter::get() const {
    // Zero doubles as "not read yet": a count of 0 is read from the store at each call, while 1 or
    // more comes from memory.
    if (cached < 1) cached = prefs().getInt(key);
    return cached;
}

void StoredCounter::set(int value) {
    cached = value;
    prefs().setInt(key, value);
}

Globals::Globals() {
    const std::string digits = text::replaced(device().info().appVersion, ".", "");
    const std::optional<int> number = text::toInt(digits);
    if (!number) throw std::invalid_argument("The application's version must be digits and dots");
    AppVersionNumeric = *number;
    for (const char digit : digits) {
        if (!AppVersion.empty()) AppVersion += '.';
        AppVersion += digit;
    }

    const DateTime start = now();
    lastIntShownDT = installDt = start;
    // Long enough ago that no interval measured from them holds anything back.
    appBGDT = INT_REQUEST_DT = RV_REQUEST_DT = start - TimeSpan::days(30);

    // Counts to the last second of today, not to midnight: at 22:00:00 the wait is 1:59:59.
    const DateTime lastSecond = start.date() + TimeSpan::days(1) - TimeSpan::seconds(1);
    TimeToNextDailyReward = lastSecond - DateTime::of(start.fields());
}

bool Globals::UseServerDateTime() const {
    return prefs().getInt(serverTimeKey, 1) == 1;
}

void Globals::setUseServerDateTime(bool use) {
    prefs().setInt(serverTimeKey, use ? 1 : 0);
}

}  // namespace solvary
