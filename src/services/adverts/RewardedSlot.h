#pragma once

#include "services/adverts/AdSlot.h"

namespace solvary {

/// Keeps one rewarded video loaded and fresh.
class RewardedSlot final : public AdSlot {
public:
    explicit RewardedSlot(AdListener& listener) : AdSlot(AdFormat::Rewarded, listener) {}

    static std::string adUnit();

    void InitializeRewardedAds();
    bool isRVLoaded() const;
    /// Networks stop paying for a video some time after it was loaded.
    bool checkIfRVExpired() const;
    void showRV(const std::string& placement);

private:
    void LoadRewardedAd();
    void requestRewardedVideo();
    void onAdEvent(AdEvent event, const AdInfo& adInfo) override;

    /// The video on screen has paid out.
    bool isReward = false;
};

}  // namespace solvary
