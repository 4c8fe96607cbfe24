/*
 * Checks the suite's dependencies as soon as it is constructed and passes `mainTheardDo` to
 * `FirebaseManager::onSuiteAvailable`, which schedules it only if the suite was not ready yet.
 * That job names the player, sends the queued reports and records the start with the memory size.
 * `init` shares the same check but only sets the user ids and the ready flag.
 */
#include "services/suite/CrashlyticsInit.h"

#include "foundation/ports/CrashLog.h"
#include "foundation/state/Globals.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/ServiceSuite.h"
#include "services/suite/FirebaseManager.h"
#include "shell/AppManager.h"

namespace solvary {
namespace {

std::string memoryBucket(int megabytes) {
    // The limits are inclusive and tested in rising order: 2048 is "Under 2", 2049 and 3072 are
    // "Under 3", 4097 is "Over 4".
    if (megabytes <= 2048) return "Under 2";
    if (megabytes <= 3072) return "Under 3";
    if (megabytes <= 4096) return "Under 4";
    return "Over 4";
}

}  // namespace

CrashlyticsInit::CrashlyticsInit(FirebaseManager& firebase) : suite(firebase) {
    checkDependencies([this] { suite.onSuiteAvailable("mainTheardDo", guarded([this] { mainTheardDo(); })); });
}

void CrashlyticsInit::init() {
    checkDependencies([] {
        // Must come before `markReady`, which sets the very flag tested here. Without a profile
        // there is no id to give yet.
        if (!globals().isFirebaseInit && globals().hasUserProfile()) FirebaseManager::setUserIds();
        FirebaseManager::markReady();
    });
}

void CrashlyticsInit::checkDependencies(Action onAvailable) {
    ServiceSuite::instance().checkDependencies(guarded([onAvailable](ServiceSuite::Status status) {
        if (status != ServiceSuite::Status::Available) {
            log::error("Could not resolve all dependencies of the services suite: {}", static_cast<int>(status));
            // The action is not run, so this path leaves the ready flag as it was.
            return;
        }
        // The handle is set before the action runs, so it is in place by the time this path marks
        // the suite ready.
        if (AppManager* app = AppManager::find()) app->firestore = DocumentStore::find();
        onAvailable();
    }));
}

void CrashlyticsInit::mainTheardDo() {
    try {
        // The player is named before the queues are sent. An exception in any step skips the rest
        // and is reported below.
        suite.identifyPlayer();
        logOnCrashlytics("firebase init done");
        suite.flushQueues();
        setUserProperty();
    } catch (const std::exception& ex) {
        reportFailure("setUserInfo in firebase", ex);
    }
}

void CrashlyticsInit::setUserProperty() {
    const std::string bucket = memoryBucket(device().info().memoryMb);
    AnalyticsService::instance().setUserProperty("RAM", bucket);
    AnalyticsService::instance().logEvent("AppStart", {{"RAM", bucket}});
}

}  // namespace solvary
