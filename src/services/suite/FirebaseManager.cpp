#include "services/suite/FirebaseManager.h"

#include <utility>

#include "foundation/state/Globals.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/ServiceSuite.h"
#include "services/reporting/AnalyticsGateway.h"
#include "services/reporting/CrashGateway.h"
#include "shell/SchedulerManager.h"

namespace solvary {
namespace {

constexpr double jobDelayWithProfile = 2;
constexpr double jobDelayWithoutProfile = 6;
constexpr int noPushMemoryMb = 3072;

}  // namespace

void FirebaseManager::Init() {
    if (globals().isFirebaseInit) return;
    ServiceSuite::instance().checkDependencies(guarded([this](ServiceSuite::Status status) {
        if (status == ServiceSuite::Status::Available) {
            onSuiteAvailable("setUserInfo", guarded([this] { setUserInfo(); }));
        } else {
            log::debug("FirebaseManager: Could not resolve all dependencies: {}", static_cast<int>(status));
        }
    }));
}

DocumentStore* FirebaseManager::firestore() {
    return globals().isFirebaseInit ? DocumentStore::find() : nullptr;
}

void FirebaseManager::whenReady(Action action) {
    if (globals().isFirebaseInit) {
        action();
    } else {
        OnFirebaseInit.push_back(std::move(action));
    }
}

void FirebaseManager::onSuiteAvailable(std::string_view jobKey, Action job) {
    if (!std::exchange(globals().isFirebaseInit, true)) {
        const double delay = globals().hasUserProfile() ? jobDelayWithProfile : jobDelayWithoutProfile;
        SchedulerManager::instance().addNewEvent(std::move(job), delay, false, jobKey);
    }
    for (const auto& action : std::exchange(OnFirebaseInit, {})) attempt(action);
}

void FirebaseManager::flushQueues() {
    analytics.logFirebasePendingEvents();
    crashes.logPendingCrashlyticsEvent();
}

void FirebaseManager::identifyPlayer() {
    const auto& profile = globals().userProfile;
    auto& reporter = CrashReporter::instance();
    AnalyticsService::instance().setUserId(profile.userId);
    reporter.setUserId(profile.userId);
    reporter.setCustomKey("Country", profile.country);
    reporter.setCustomKey("Language", device().info().language);
}

void FirebaseManager::setUserInfo() {
    flushQueues();
    identifyPlayer();
    setUserProperty();
}

void FirebaseManager::setUserProperty() {
    if (device().info().memoryMb <= noPushMemoryMb) AnalyticsService::instance().setUserProperty("NoPush", "under 3");
    analytics.logAnalyticsEvents("AppStart", true);
}

}  // namespace solvary
