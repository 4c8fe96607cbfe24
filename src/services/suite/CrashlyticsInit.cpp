#include "services/suite/CrashlyticsInit.h"

#include "foundation/ports/CrashLog.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ServiceSuite.h"
#include "services/suite/FirebaseManager.h"

namespace solvary {
namespace {

std::string memoryBucket(int megabytes) {
    if (megabytes <= 2048) return "Under 2";
    if (megabytes <= 3072) return "Under 3";
    if (megabytes <= 4096) return "Under 4";
    return "Over 4";
}

}  // namespace

CrashlyticsInit::CrashlyticsInit(FirebaseManager& firebase) : suite(firebase) {
    ServiceSuite::instance().checkDependencies(guarded([this](ServiceSuite::Status status) {
        if (status == ServiceSuite::Status::Available) {
            suite.onSuiteAvailable("mainTheardDo", guarded([this] { mainTheardDo(); }));
        } else {
            log::error("Could not resolve all dependencies of the services suite: {}", static_cast<int>(status));
        }
    }));
}

void CrashlyticsInit::mainTheardDo() {
    suite.identifyPlayer();
    logOnCrashlytics("firebase init done");
    suite.flushQueues();
    setUserProperty();
}

void CrashlyticsInit::setUserProperty() {
    const std::string bucket = memoryBucket(device().info().memoryMb);
    AnalyticsService::instance().setUserProperty("RAM", bucket);
    AnalyticsService::instance().logEvent("AppStart", {{"RAM", bucket}});
}

}  // namespace solvary
