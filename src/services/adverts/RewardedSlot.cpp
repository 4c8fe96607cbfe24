/*
 * Loads a rewarded video at the start and again whenever one is closed or fails to display, so
 * that the next is on its way before it is asked for. Each load stamps an expiry time that depends
 * on the network, and the periodic request uses it to replace a video that has gone stale.
 * `isReward` carries the payout from the reward event to the closing event.
 */
#include "services/adverts/RewardedSlot.h"

#include "foundation/state/Globals.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "shell/SchedulerManager.h"
#include "shell/ports/Analytics.h"

namespace solvary {
namespace {

constexpr double availabilityCheckSeconds = 15;
constexpr double retrySeconds = 4;
constexpr int expiredInMinOtherNw = 240;
constexpr int expiredInMinGoogleMeta = 60;

// The network is recognised by a part of its name. A video loaded at 10:00 expires at 11:00 if the
// name contains `Meta` or `Google AdMob`, and at 14:00 otherwise.
TimeSpan shelfLife(const std::string& network) {
    const bool isShort = network.find("Meta") != std::string::npos || network.find("Google AdMob") != std::string::npos;
    return TimeSpan::minutes(isShort ? expiredInMinGoogleMeta : expiredInMinOtherNw);
}

}  // namespace

std::string RewardedSlot::adUnit() {
    return setting("adverts.units.rewarded");
}

void RewardedSlot::InitializeRewardedAds() {
    listen();
    SchedulerManager::instance().addNewEvent(guarded([this] { listener.checkForRV(); }), availabilityCheckSeconds, true,
                                             "checkForRV");
    LoadRewardedAd();
    watch("requestRewardedVideo", [this] { requestRewardedVideo(); });
}

void RewardedSlot::LoadRewardedAd() {
    isReward = false;
    showDebug("LoadRewardedAd called");
    service().load(format, adUnit());
    globals().IS_RV_REQUESTED = true;
    globals().RV_REQUEST_DT = now();
}

void RewardedSlot::requestRewardedVideo() {
    // The request must be stale in either case, so a load that is still under way is not doubled.
    // A ready video is replaced only once it has expired.
    if (isStale(globals().RV_REQUEST_DT) && (!isRVLoaded() || checkIfRVExpired())) LoadRewardedAd();
}

bool RewardedSlot::isRVLoaded() const {
    return service().isInitialized() && service().isReady(format, adUnit());
}

bool RewardedSlot::checkIfRVExpired() const {
    // With nothing loaded the answer is false, not expired; `requestRewardedVideo` covers that
    // case with its own test.
    if (!isRVLoaded() || globals().RV_EXPIRE_DT >= now()) return false;
    showDebug("Rewarded Video Has Been Expired");
    return true;
}

void RewardedSlot::showRV(const std::string& placement) {
    if (!isRVLoaded()) return;
    globals().blockInterstitialAds = true;
    // A payout of an earlier video must not count for this one.
    isReward = false;
    service().show(format, adUnit());
    Analytics::instance().sendPlayerEvent("RV_" + placement, {});
}

void RewardedSlot::onAdEvent(AdEvent event, const AdInfo& adInfo) {
    switch (event) {
        case AdEvent::Loaded:
            showDebug("OnRewardedAdLoadedEvent: " + adInfo.adUnitIdentifier);
            globals().RV_LOAD_DT = now();
            globals().RV_EXPIRE_DT = now() + shelfLife(adInfo.networkName);
            listener.onRewardedVideoLoaded(adInfo);
            break;
        case AdEvent::LoadFailed:
            showDebug("OnRewardedAdFailedEvent");
            // The wait stays at 4 seconds however often loading has failed.
            schedule("LoadRewardedAd", retrySeconds, [this] { LoadRewardedAd(); });
            break;
        case AdEvent::Displayed:
            showDebug("OnRewardedAdDisplayedEvent");
            listener.onRewardedVideoShown();
            break;
        case AdEvent::DisplayFailed:
            showDebug("OnRewardedAdFailedToDisplayEvent");
            listener.OnRewardedAdFailedToStart();
            LoadRewardedAd();
            break;
        case AdEvent::Rewarded:
            showDebug("OnRewardedAdReceivedRewardEvent");
            // The listener hears of the payout at once. The flag then keeps the later `Hidden`
            // event from reporting the same video as closed without a reward.
            isReward = true;
            listener.onRewardedVideoClosed(true);
            break;
        case AdEvent::Hidden:
            showDebug("OnRewardedAdDismissedEvent");
            if (!isReward) listener.onRewardedVideoClosed(false);
            LoadRewardedAd();
            break;
        default: break;
    }
}

}  // namespace solvary
