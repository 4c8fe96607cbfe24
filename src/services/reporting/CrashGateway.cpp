/*
 * Passes log lines, exceptions and state keys on to the crash reporter once `isFirebaseInit` is
 * set. A log line that comes earlier waits in a vector, stamped with its own time because it will
 * be sent later. `FirebaseManager::flushQueues` empties that vector through
 * `logPendingCrashlyticsEvent`, in the order of arrival.
 */
#include "services/reporting/CrashGateway.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/state/Globals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/services/CrashReporter.h"

namespace solvary {
namespace {

/// As in "3/2/2026 9:05:00 PM".
std::string generalFormat(DateTime time) {
    const auto t = time.fields();
    // Turns 0-23 into a twelve-hour clock without a zero: 0 gives 11 % 12 + 1 = 12, 13 gives 1 and
    // 21 gives 9.
    const int hour = (t.hour + 11) % 12 + 1;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour, t.minute, t.second,
                       t.hour < 12 ? "AM" : "PM");
}

}  // namespace

CrashGateway::CrashGateway() {
    Log::instance().listenToExceptions(*this, [this](const std::exception& ex) { logExceptionOnCrashlytics(ex); });
}

void CrashGateway::logOnCrashlytics(std::string_view log) {
    if (globals().isFirebaseInit) {
        CrashReporter::instance().log(std::string(log));
    } else {
        crashlyticsPendingLog.push_back(fmt::format("{} {}", generalFormat(now()), log));
    }
}

void CrashGateway::logExceptionOnCrashlytics(const std::exception& ex) {
    if (globals().isFirebaseInit) CrashReporter::instance().recordException(ex.what());
}

void CrashGateway::setCrashlyticsStateKeyValue(std::string_view key, std::string_view value) {
    if (globals().isFirebaseInit) CrashReporter::instance().setCustomKey(std::string(key), std::string(value));
}

void CrashGateway::logPendingCrashlyticsEvent() {
    // The member is emptied before the loop starts, so a second call sends nothing twice.
    for (const auto& line : std::exchange(crashlyticsPendingLog, {})) CrashReporter::instance().log(line);
}

}  // namespace solvary
