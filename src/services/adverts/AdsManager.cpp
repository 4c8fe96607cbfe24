/*
 * Stands between the game and the mediation: a request comes in through the Adverts port, passes
 * the checks that its kind of advert calls for, and goes on to the banner, interstitial or video
 * slot. The slots answer through the AdListener methods, which move dates and counters, publish
 * events and keep the review note up to date. A video also has a waiting callback, which is stored
 * before the video is shown, told when play starts, and released with its last status by
 * finishVideo.
 */
#include "services/adverts/AdsManager.h"

#include <utility>

#include "foundation/events/EventBusManager.h"
#include "foundation/records/Codes.h"
#include "foundation/records/DailyQuestData.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "services/adverts/AdPacing.h"
#include "shell/AppManager.h"
#include "shell/PopupRules.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/Quests.h"

namespace solvary {
namespace {

constexpr const char* lastCheckKey = "lastINTCheckDt";
constexpr const char* lastInterstitialKey = "lastINTDt";
constexpr const char* lastRewardKey = "lastTimeRVShown";

bool seesAdverts() {
    return globals().userProfile.isAddFree == Status::NO;
}

bool isPayingPlayer() {
    return globals().userProfile.isIAPUser > 0;
}

// A missing date is stored as now, so a wait counted from it starts with the first question.
DateTime dateOrStampNow(std::string_view key) {
    if (!prefs().getDate(key)) prefs().setDate(key, now());
    return *prefs().getDate(key);
}

}  // namespace

void AdsManager::showBanner() {
    // A gift or a sign-in can end the adverts while a banner is up.
    if (!seesAdverts()) return hideBanner();
    mediation.banner.showBanner();
}

void AdsManager::hideBanner() {
    mediation.banner.hideBanner();
}

void AdsManager::onBannerShown() {
    ++globals().userSession.bnrShow;
    ++globals().bnr;
}

// Worked out once and then kept in the globals: a later purchase or a new row changes nothing
// until that value is cleared.
void AdsManager::setINTintervals() {
    if (globals().interstitialIntervals) return;
    const auto row = AppManager::instance().GetFeaturesConfig(FeaturesTypes::INTERSTITIAL_ADS);
    globals().interstitialIntervals = ad_pacing::intervalsFor(row, isPayingPlayer());
}

bool AdsManager::doShowIntersialForGame(const std::string& placement) {
    setINTintervals();
    // Noted even when the answer is no, since ResetInterstitialOnBG measures from the last check,
    // not from the last advert.
    prefs().setDate(lastCheckKey, now());
    if (!seesAdverts() || !isIntsLoaded()) return false;

    const ad_pacing::History history{dateOrStampNow("installDt"), globals().lastIntShownDT, globals().appBGDT};
    return ad_pacing::allows(placement, *globals().interstitialIntervals, history, now());
}

void AdsManager::showInterstitial(const std::string& placement) {
    if (!seesAdverts() || !doShowIntersialForGame(placement)) return;
    // The note is stored first, so that it is already there if the process dies while the advert
    // opens.
    review.onAdShown(false);
    mediation.interstitials.showInterstitial(placement);
}

void AdsManager::ResetInterstitialOnBG() {
    constexpr double shortAbsenceSeconds = 300;
    // A check 120 seconds ago leaves the stored interstitial date alone, one 301 seconds ago moves
    // it to now. Zero moves it too: either no check was stored and dateOrStampNow has just stamped
    // one, or the last is within half a second.
    const double sinceCheck = ad_pacing::roundedSeconds(now() - dateOrStampNow(lastCheckKey));
    if (sinceCheck == 0 || sinceCheck > shortAbsenceSeconds) prefs().setDate(lastInterstitialKey, now());
}

bool AdsManager::isIntsLoaded() {
    return mediation.interstitials.isInterstitialLoaded();
}

void AdsManager::onInterstitialLoaded(const AdInfo& adInfo) {
    review.onINTLoaded(adInfo);
}

void AdsManager::onInterstitialShown() {
    PopupRules::instance().SetLevelCompleteAdvertStatus(1);
    prefs().setDate(lastInterstitialKey, now());
    globals().lastIntShownDT = now();
}

void AdsManager::onInterstitialClosed() {
    globals().blockInterstitialAds = false;
    ++globals().userSession.intShow;
    ++globals().ints;
    Analytics::instance().logAnalyticsEvents("INT", true);
    EventBusManager::publishEvent(EvtType::OnInterstitialClosed);
    review.onAdClose();
}

void AdsManager::onInterstitialFailedToDisplay() {
    review.checkAndReportLastAd("Failed");
}

bool AdsManager::isRewardedVideoAvailable() {
    const auto& app = AppManager::instance();
    if (!app.isFeatureAvailable(FeaturesTypes::REWARDED_ADS)) return false;
    if (!mediation.videos.isRVLoaded() || mediation.videos.checkIfRVExpired()) return false;
    if (!isPayingPlayer()) return true;

    const auto row = app.GetFeaturesConfig(FeaturesTypes::REWARDED_ADS);
    const int gap = row ? text::toInt(row->tag3).value_or(0) : 0;
    // A paying player's gap counts from the last reward: with tag3 "30", 30 seconds are refused
    // and 31 pass. Without a row, or with a tag that is no number, the gap is 0.
    return (now() - prefs().getDate(lastRewardKey, now())).totalSeconds() > gap;
}

void AdsManager::showRewardBaseAd(StatusCallBack callBackMethod, const std::string& placement) {
    // Stored before the check, because finishVideo can only tell the callback that waits here.
    statusCallBack = std::move(callBackMethod);
    if (!mediation.videos.isRVLoaded()) {
        finishVideo(Constants::Failure);
        return;
    }
    review.onAdShown(true);
    mediation.videos.showRV(placement);
}

void AdsManager::requestRewardBaseAd(const StatusCallBack& callBackMethod) {
    callBackMethod(mediation.videos.isRVLoaded() ? Constants::Success : Constants::Failure);
}

void AdsManager::checkForRV() {
    if (mediation.videos.checkIfRVExpired()) {
        onRewardedVideoExpired();
    } else if (isRewardedVideoAvailable()) {
        // Published at each call while a video is available, so subscribers must bear repeats.
        EventBusManager::publishEvent(EvtType::VideoAdLoaded);
    }
}

void AdsManager::onRewardedVideoExpired() {
    EventBusManager::publishEvent(EvtType::VideoAdExpired);
}

void AdsManager::onRewardedVideoLoaded(const AdInfo& adInfo) {
    if (isRewardedVideoAvailable()) EventBusManager::publishEvent(EvtType::VideoAdLoaded);
    review.onRVLoadded(adInfo);
}

void AdsManager::onRewardedVideoShown() {
    // A copy, because the callback may ask for another video and so replace itself.
    if (const auto callback = statusCallBack) callback(Constants::VideoPlayStarts);
}

// The callback gets its last status before OnRvClosed is published. A reward that no callback
// waits for is not booked at all.
void AdsManager::onRewardedVideoClosed(bool isReward) {
    globals().blockInterstitialAds = false;
    if (!isReward) {
        finishVideo(Constants::VideoClosedBeforePlay);
    } else if (statusCallBack) {
        grantReward();
    }
    EventBusManager::publishEvent(EvtType::OnRvClosed);
    review.onAdClose();
}

void AdsManager::grantReward() {
    Quests::instance().updateDailyQuestData(DailyQuestTypes::Video, 1);
    prefs().setInt("levelSinceLastRV", 0);
    prefs().setDate(lastRewardKey, now());
    ++globals().userSession.rvShow;
    ++globals().rv;
    // Dates and counters are booked first, so a callback that asks for the next video already
    // meets the new gap.
    finishVideo(Constants::Success);
    Analytics::instance().logAnalyticsEvents("RV", true);
}

void AdsManager::OnRewardedAdFailedToStart() {
    review.checkAndReportLastAd("Failed");
    finishVideo(Constants::Failure);
}

void AdsManager::finishVideo(int status) {
    // Emptied before the call, because the callback may start another video and store a new
    // callback, which must not be wiped here.
    if (const auto callback = std::exchange(statusCallBack, nullptr)) callback(status);
}

}  // namespace solvary
