/*
 * Checks the services suite, marks it ready through `globals().isFirebaseInit` and introduces the
 * player to analytics and the crash reporter. `Init` and `CrashlyticsInit` both end in
 * `onSuiteAvailable`, where the first to arrive gets its job scheduled and the other finds the
 * flag set. Actions given to `whenReady` before that wait in `OnFirebaseInit` until `Init` runs
 * them. The job itself comes later than the flag, after a delay.
 */
#include "services/suite/FirebaseManager.h"

#include <thread>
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
#include "services/suite/DeveloperLog.h"
#include "shell/SchedulerManager.h"

namespace solvary {
namespace {

constexpr double jobDelayWithProfile = 2;
// Waits longer without a profile, because the job reads the player's id and country from it.
constexpr double jobDelayWithoutProfile = 6;
constexpr int noPushMemoryMb = 3072;

}  // namespace

void FirebaseManager::Init() {
    // The crash reporter's path may have made the suite ready before the first start-up; this path's own handle
    // is still needed then, or nothing of that process would reach the cloud.
    if (globals().isFirebaseInit && std::exchange(hasChecked, true)) return;
    // Needed for the case in which the suite was not ready, since the condition above then stops
    // before its exchange. While the suite stays unavailable, each call checks again.
    hasChecked = true;
    ServiceSuite::instance().checkDependencies(guarded([this](ServiceSuite::Status status) {
        if (status == ServiceSuite::Status::Available) {
            database = DocumentStore::find();
            onSuiteAvailable("setUserInfo", guarded([this] { setUserInfo(); }));
            // Runs after `onSuiteAvailable` has set the flag, so an action that calls `whenReady`
            // itself is served at once. The list is emptied first, so no later check repeats it.
            for (const auto& action : std::exchange(OnFirebaseInit, {})) attempt(action);
        } else {
            debugLog("Could not resolve all dependencies: " + std::to_string(static_cast<int>(status)), false);
        }
    }));
}

void FirebaseManager::whenReady(Action action) {
    if (globals().isFirebaseInit) {
        action();
    } else {
        // Only `Init` works through this list; readiness reached by `CrashlyticsInit` alone leaves
        // the action waiting.
        OnFirebaseInit.push_back(std::move(action));
    }
}

void FirebaseManager::onSuiteAvailable(std::string_view jobKey, Action job) {
    // Has to be tested before `markReady` below, or no job would ever be scheduled.
    if (!globals().isFirebaseInit) {
        const double delay = globals().hasUserProfile() ? jobDelayWithProfile : jobDelayWithoutProfile;
        SchedulerManager::instance().addNewEvent(std::move(job), delay, false, jobKey);
    }
    // Set at once, not when the job runs: `CrashGateway` sends new lines directly from here on,
    // while older ones wait for the job's `flushQueues`.
    markReady();
}

void FirebaseManager::markReady() {
    globals().isFirebaseInit = true;
}

// Call this only when the suite is ready, as `logPendingCrashlyticsEvent` does not test the flag
// itself.
void FirebaseManager::flushQueues() {
    analytics.logFirebasePendingEvents();
    crashes.logPendingCrashlyticsEvent();
}

void FirebaseManager::identifyPlayer() {
    setUserIds();
    CrashReporter::instance().setCustomKey("Country", globals().userProfile.country);
    CrashReporter::instance().setCustomKey("Language", device().info().language);
}

void FirebaseManager::setUserIds() {
    AnalyticsService::instance().setUserId(globals().userProfile.userId);
    CrashReporter::instance().setUserId(globals().userProfile.userId);
}

// An exception ends the remaining steps and shows only in the developers' log.
void FirebaseManager::setUserInfo() {
    try {
        flushQueues();
        identifyPlayer();
        setUserProperty();
    } catch (const std::exception& ex) {
        debugLog(std::string("setUserInfo: ") + ex.what(), true);
    }
}

void FirebaseManager::setUserProperty() {
    // The limit is inclusive: 3072 MB still gets the property, and above it none is set.
    if (device().info().memoryMb <= noPushMemoryMb) AnalyticsService::instance().setUserProperty("NoPush", "under 3");
    analytics.logAnalyticsEvents("AppStart", true);
}

void FirebaseManager::debugLog(std::string_view msg, bool isEx) {
    logForDevelopers("FirebaseManager", msg, isEx);
}

void FirebaseManager::displayThread(std::size_t id) const {
    // `mainThreadId` is taken when the manager is constructed, so that must happen on the thread
    // which runs the game.
    if (id != mainThreadId) log::error("Its not main thread id:{}", id);
}

std::size_t FirebaseManager::currentThreadId() {
    // Hashed into a plain number that can be compared and logged.
    return std::hash<std::thread::id>{}(std::this_thread::get_id());
}

}  // namespace solvary
