/*
 * Gives the kinds of advert their shared plumbing: one listener on the mediation service for the
 * slot's format, jobs that the scheduler runs under a key, and the age limit for requests. Events
 * reach a slot's onAdEvent only after listen was called.
 */
#include "services/adverts/AdSlot.h"

#include <utility>

#include "foundation/ports/CrashLog.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/SchedulerManager.h"

namespace solvary {
namespace {

constexpr double watchSeconds = 30;
constexpr TimeSpan requestPatience = TimeSpan::seconds(180);

}  // namespace

void AdSlot::listen() {
    if (std::exchange(listening, true)) return;
    service().addListener(format, guarded([this](AdEvent event, const AdInfo& adInfo) { onAdEvent(event, adInfo); }));
}

void AdSlot::schedule(const char* key, double seconds, Action job) {
    SchedulerManager::instance().addNewEvent(guarded(std::move(job)), seconds, false, key);
}

void AdSlot::watch(const char* key, Action job) {
    SchedulerManager::instance().addNewEvent(guarded(std::move(job)), watchSeconds, true, key);
}

// The limit itself still counts as fresh: a request is stale after more than 180 seconds.
bool AdSlot::isStale(DateTime requestedAt) {
    return now() > requestedAt + requestPatience;
}

void AdSlot::showDebug(const std::string& debugStr) {
    logOnCrashlytics("ApplovinManager: " + debugStr);
    log::debug("ApplovinManager info: {}", debugStr);
}

}  // namespace solvary
