#pragma once

#include <string>
#include <vector>

#include "foundation/ports/CrashLog.h"
#include "platform/Owner.h"

namespace solvary {

/// The way to the crash reporter. Until the services are ready it keeps log lines and drops the rest.
class CrashGateway : public CrashLog, private Owner {
public:
    CrashGateway();

    void logOnCrashlytics(std::string_view log) override;
    void logExceptionOnCrashlytics(const std::exception& ex) override;
    void setCrashlyticsStateKeyValue(std::string_view key, std::string_view value) override;

    void logPendingCrashlyticsEvent();

private:
    std::vector<std::string> crashlyticsPendingLog;
};

}  // namespace solvary
