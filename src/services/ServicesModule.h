#pragma once

#include "services/adverts/AdsManager.h"
#include "services/prompts/InAppReviewAndroid.h"
#include "services/prompts/PushNotificationsManager.h"
#include "services/reporting/AnalyticsGateway.h"
#include "services/reporting/AppsFlyerInit.h"
#include "services/reporting/CrashGateway.h"
#include "services/suite/ABTestManager.h"
#include "services/suite/CrashlyticsInit.h"
#include "services/suite/FirebaseManager.h"
#include "services/suite/RemoteConfigCache.h"
#include "shell/ports/ServiceStartUp.h"

namespace solvary {

/// Owns the game's side of the outside services. It needs the platform's services, and may be created before the
/// shell, whose first steps already write to the crash log.
class ServicesModule : public ServiceStartUp {
public:
    void startSuite() override { suite.Init(); }
    void initABTest() override { abTests.initABTest(); }
    void startMediation() override;
    bool isConsentRegionKnown() override;
    std::string consentRegionName() override;
    bool doShowNotificationReward() override { return push.doShowNotificationReward(); }
    void RegisterForPushNotifications() override { push.RegisterForPushNotifications(); }
    void fetchFeatureRows(std::function<void(const std::string& json)> onFetched) override;

private:
    CrashGateway crashes;
    AnalyticsGateway analytics;
    AppsFlyerInit attribution;
    FirebaseManager suite{analytics, crashes};
    CrashlyticsInit crashReporterStart{suite};
    RemoteConfigCache remoteConfig;
    ABTestManager abTests;
    AdsManager adverts;
    PushNotificationsManager push;
    InAppReviewAndroid review;
};

}  // namespace solvary
