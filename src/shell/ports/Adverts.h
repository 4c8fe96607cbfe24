#pragma once

#include <functional>
#include <string>

#include "platform/Singleton.h"

namespace solvary {

/// The advert policy. Placements are the names of `AdPlacements`.
class Adverts : public Singleton<Adverts> {
public:
    virtual ~Adverts() = default;

    /// Shows nothing to an ad-free player.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    /// Whether the pacing allows an interstitial at that placement now.
    virtual bool doShowIntersialForGame(const std::string& placement) = 0;
    /// Shows one if the pacing allows it; its end is the event `OnInterstitialClosed`.
    virtual void showInterstitial(const std::string& placement) = 0;
    virtual void ResetInterstitialOnBG() = 0;

    virtual bool isRewardedVideoAvailable() = 0;
    /// Answers `Constants::VideoPlayStarts`, then `Success` or `VideoClosedBeforePlay`; `Failure` when none plays.
    virtual void showRewardBaseAd(std::function<void(int status)> callBackMethod, const std::string& placement) = 0;
};

}  // namespace solvary
