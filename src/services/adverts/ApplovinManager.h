#pragma once

#include "platform/Singleton.h"
#include "services/adverts/AdRevenueBook.h"
#include "services/adverts/BannerSlot.h"
#include "services/adverts/InterstitialSlot.h"
#include "services/adverts/RewardedSlot.h"

namespace solvary {

/// The adapter to the mediation service: starts it, passes the player's choices on and owns the three kinds of advert.
class ApplovinManager : public Singleton<ApplovinManager>, private Owner {
public:
    explicit ApplovinManager(AdListener& listener) : banner(listener), interstitials(listener), videos(listener) {}

    /// Part of every start-up; only the first starts the service.
    void initAppLovin();

    // These do nothing until the service has started, and it is then told both.
    void updateApplovinConsent();
    void setMuted(bool status);

    void showMediationDebugger();

    BannerSlot banner;
    InterstitialSlot interstitials;
    RewardedSlot videos;

private:
    void initAmazon();
    void onAppLovinInitCallBack();
    void InitializeAds();

    AdRevenueBook revenue;
    bool isStartRequested = false;
};

}  // namespace solvary
