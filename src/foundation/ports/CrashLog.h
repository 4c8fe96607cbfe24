#pragma once

#include <exception>
#include <string_view>

#include "platform/Singleton.h"

namespace solvary {

/// The crash reporter. Call it through the free functions below: the database opens before it exists.
class CrashLog : public Singleton<CrashLog> {
public:
    virtual ~CrashLog() = default;

    virtual void logOnCrashlytics(std::string_view line) = 0;
    virtual void logExceptionOnCrashlytics(const std::exception& exception) = 0;
    virtual void setCrashlyticsStateKeyValue(std::string_view key, std::string_view value) = 0;
};

inline void logOnCrashlytics(std::string_view line) {
    if (auto* crashLog = CrashLog::find()) crashLog->logOnCrashlytics(line);
}

inline void logExceptionOnCrashlytics(const std::exception& exception) {
    if (auto* crashLog = CrashLog::find()) crashLog->logExceptionOnCrashlytics(exception);
}

/// A line of context, then the exception.
inline void reportFailure(std::string_view context, const std::exception& exception) {
    logOnCrashlytics(context);
    logExceptionOnCrashlytics(exception);
}

}  // namespace solvary
