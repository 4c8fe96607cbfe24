#pragma once

#include "services/adverts/AdListener.h"
#include "services/adverts/AdsReviewManager.h"
#include "services/adverts/ApplovinManager.h"
#include "shell/ports/Adverts.h"

namespace solvary {

/// The one place where the game decides about adverts, and books what they earn the player.
class AdsManager final : public Adverts, private AdListener {
public:
    using StatusCallBack = std::function<void(int status)>;

    void showBanner() override;
    void hideBanner() override;

    bool doShowIntersialForGame(const std::string& placement) override;
    void showInterstitial(const std::string& placement) override;
    void ResetInterstitialOnBG() override;
    bool isIntsLoaded();

    bool isRewardedVideoAvailable() override;
    /// One callback waits at a time; a new request replaces it without telling it.
    void showRewardBaseAd(StatusCallBack callBackMethod, const std::string& placement) override;
    /// Answers at once whether a video is loaded.
    void requestRewardBaseAd(const StatusCallBack& callBackMethod);

private:
    void onInterstitialLoaded(const AdInfo& adInfo) override;
    void onInterstitialShown() override;
    void onInterstitialClosed() override;
    void onInterstitialFailedToDisplay() override;
    void onRewardedVideoLoaded(const AdInfo& adInfo) override;
    void onRewardedVideoShown() override;
    void onRewardedVideoClosed(bool isReward) override;
    void OnRewardedAdFailedToStart() override;
    void checkForRV() override;
    void onRewardedVideoExpired();
    void onBannerShown() override;

    void setINTintervals();
    void grantReward();
    /// Gives the waiting callback its last status.
    void finishVideo(int status);

    AdsReviewManager review;
    ApplovinManager mediation{*this};
    StatusCallBack statusCallBack;
};

}  // namespace solvary
