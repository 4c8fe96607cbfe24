#pragma once

#include "platform/services/AdMediation.h"

namespace solvary {

/// What the mediation adapter tells the advert policy above it.
class AdListener {
public:
    virtual void onInterstitialLoaded(const AdInfo& adInfo) = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialFailedToDisplay() = 0;

    virtual void onRewardedVideoLoaded(const AdInfo& adInfo) = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoClosed(bool isReward) = 0;
    virtual void OnRewardedAdFailedToStart() = 0;
    /// Comes regularly once videos are being loaded.
    virtual void checkForRV() = 0;

    virtual void onBannerShown() = 0;

protected:
    ~AdListener() = default;
};

}  // namespace solvary
