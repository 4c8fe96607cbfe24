#pragma once

#include "services/adverts/AdSlot.h"

namespace solvary {

/// The banner, which the header bidder bids for before it is created.
class BannerSlot final : public AdSlot {
public:
    explicit BannerSlot(AdListener& listener) : AdSlot(AdFormat::Banner, listener) {}

    static std::string adUnit();

    void initAmazonBannerAds();
    /// Destroys the banner and creates it again with the current options.
    void reInitBannerAd();

    /// False while the mediation service has not started.
    bool showBanner();
    void hideBanner();
    void startBannerAutoRefresh();
    void stopBannerAutoRefresh();

private:
    void createBannerAds();
    void setAutoRefresh(bool refreshes);
    void OnBannerAdLoadedEvent();
    void onAdEvent(AdEvent event, const AdInfo& adInfo) override;

    bool isCreated = false;
};

}  // namespace solvary
