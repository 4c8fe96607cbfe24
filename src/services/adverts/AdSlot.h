#pragma once

#include <string>

#include "platform/DateTime.h"
#include "platform/Owner.h"
#include "services/adverts/AdListener.h"

namespace solvary {

/// The name under which revenue and bids are attributed to the mediation service.
inline constexpr const char* mediatorName = "AppLovin";

/// One kind of advert: its unit, its events and its scheduled work.
class AdSlot : protected Owner {
protected:
    AdSlot(AdFormat format, AdListener& listener) : format(format), listener(listener) {}
    ~AdSlot() = default;

    /// Starts the calls of `onAdEvent`. Asking again changes nothing.
    void listen();
    virtual void onAdEvent(AdEvent event, const AdInfo& adInfo) = 0;

    void schedule(const char* key, double seconds, Action job);
    /// Runs the job twice a minute from now on.
    void watch(const char* key, Action job);
    /// Whether a request made at that time has had long enough.
    static bool isStale(DateTime requestedAt);

    /// Leaves a line in the crash report's trail.
    static void showDebug(const std::string& debugStr);
    static AdMediation& service() { return AdMediation::instance(); }

    const AdFormat format;
    AdListener& listener;

private:
    bool listening = false;
};

}  // namespace solvary
