#pragma once

#include <functional>
#include <string>

#include "platform/Singleton.h"

namespace solvary {

/// The outside services, as the start-up brings them up. None of these waits for its service.
class ServiceStartUp : public Singleton<ServiceStartUp> {
public:
    virtual ~ServiceStartUp() = default;

    /// Analytics, crash reports, documents and remote configuration; `Globals::isFirebaseInit` tells of their
    /// readiness.
    virtual void startSuite() = 0;
    virtual void initABTest() = 0;
    virtual void startMediation() = 0;
    /// Whether the mediation has found out which consent rules hold for the player.
    virtual bool isConsentRegionKnown() = 0;
    /// The name of the region that the mediation reports, "Unknown" until it knows.
    virtual std::string consentRegionName() = 0;

    /// Whether the game will offer diamonds for allowing notifications, and so ask for the permission itself.
    virtual bool doShowNotificationReward() = 0;
    virtual void RegisterForPushNotifications() = 0;

    /// Answers with the remote value that holds the feature rows, and not at all when the fetch fails.
    virtual void fetchFeatureRows(std::function<void(const std::string& json)> onFetched) = 0;
};

}  // namespace solvary
