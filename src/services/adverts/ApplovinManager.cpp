/*
 * Brings the mediation up and sets the advert slots going. initAppLovin starts the bidder and then
 * the service with its ad units; once the service answers, onAppLovinInitCallBack starts
 * attribution, schedules the slots, hooks up revenue, and passes on consent and sound. Those two
 * reach the service only when it is initialised, so the callback is where they are first applied.
 * Its last step reports a note left over from an earlier run.
 */
#include "services/adverts/ApplovinManager.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/ports/CrashLog.h"
#include "foundation/state/Globals.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StackTrace.h"
#include "platform/services/HeaderBidder.h"
#include "services/adverts/AdsReviewManager.h"
#include "services/reporting/AppsFlyerInit.h"
#include "shell/SchedulerManager.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {
namespace {

/// Seconds until each kind of advert starts loading. Small devices get room to breathe, most of all on their first day.
struct Stagger {
    // Goes to the crash log only; the delays are the numbers beside it.
    const char* name;
    int banner;
    int interstitial;
    int video;
};

constexpr Stagger roomyStagger{"InitializeAds-10,3", 0, 10, 1};

// 4000 MB already counts as roomy. With 3999 the slots start after 7, 14 and 21 seconds on the
// install day, and on later days after 3, 14 and 6, which puts videos before interstitials.
Stagger staggerFor(int memoryMb, bool isAfterInstallDay) {
    constexpr int roomyMemoryMb = 4000;
    if (memoryMb >= roomyMemoryMb) return roomyStagger;
    if (isAfterInstallDay) return {"InitializeAds-3,14,6", 3, 14, 6};
    return {"InitializeAds-7,14,21", 7, 14, 21};
}

}  // namespace

void ApplovinManager::initAppLovin() {
    // Stands before the guard, so a later call tries a failed bidder again, while the mediation is
    // asked to start only once.
    initAmazon();
    if (std::exchange(isStartRequested, true)) return;

    std::vector<std::string> adUnits{InterstitialSlot::adUnit(AdUnitTypes::Main)};
    // With bid floors the tiers replace the main unit, and the service gets the same units once
    // more as a comma-separated list.
    if (globals().isIntBidFloorActive) {
        const auto tiers = InterstitialSlot::INTAdUnits();
        adUnits.assign(tiers.begin(), tiers.end());
        AdMediation::instance().setExtraParameter({}, "disable_b2b_ad_unit_ids", fmt::to_string(fmt::join(tiers, ",")));
    }
    adUnits.push_back(BannerSlot::adUnit());
    adUnits.push_back(RewardedSlot::adUnit());
    AdMediation::instance().start({setting("adverts.mediationKey"), globals().userProfile.userId, adUnits},
                                  guarded([this] { onAppLovinInitCallBack(); }));
    logOnCrashlytics("initAppLovin");
}

void ApplovinManager::initAmazon() {
    if (globals().isAmazonInit) return;
    try {
        HeaderBidder::instance().start(setting("adverts.bidder.appId"), mediatorName);
        globals().isAmazonInit = true;
    } catch (const std::exception& ex) {
        log::error("Exception in Amazon Ad Init = {}", detailsOf(ex));
        reportFailure("initAppLovin", ex);
    }
}

void ApplovinManager::onAppLovinInitCallBack() {
    logOnCrashlytics("onAppLovinInitCallBack");
    AppsFlyerInit::instance().init();
    InitializeAds();
    revenue.InitializeRevPaidEvents();

    // Where the GDPR holds, the service asks for consent itself.
    const bool asksItself = AdMediation::instance().consentGeography() == ConsentGeography::Gdpr;
    // An unknown region counts as outside the GDPR here, so the player's stored answer is passed
    // on there too.
    if (!asksItself && ProfileWriter::instance().isPrivacyApplied()) updateApplovinConsent();
    setMuted(!globals().gameSettings.sounds);
    AdsReviewManager::instance().checkAndReportLastAd("NotClosed");
}

void ApplovinManager::InitializeAds() {
    // Stays in force if a step below throws before the choice is made, so the adverts still load.
    Stagger stagger = roomyStagger;
    try {
        AdMediation::instance().setAgeRestricted(false);
        // Compares calendar days: installed at 23:50, the game is past its install day at 00:10.
        stagger = staggerFor(device().info().memoryMb, now().date() > globals().installDt.date());
        logOnCrashlytics(stagger.name);
    } catch (const std::exception& ex) {
        logOnCrashlytics(fmt::format("{}\n ex:{}", roomyStagger.name, ex.what()));
    }

    const auto startAfter = [this](int seconds, const char* key, const Action& start) {
        // A delay of 0 starts the slot within this call, without the scheduler.
        if (seconds == 0) return start();
        SchedulerManager::instance().addNewEvent(guarded(start), seconds, false, key);
    };
    startAfter(stagger.banner, "initAmazonBannerAds", [this] { banner.initAmazonBannerAds(); });
    startAfter(stagger.interstitial, "InitializeInterstitial", [this] { interstitials.InitializeInterstitial(); });
    startAfter(stagger.video, "InitializeRewardedAds", [this] { videos.InitializeRewardedAds(); });
}

void ApplovinManager::updateApplovinConsent() {
    auto& service = AdMediation::instance();
    if (!service.isInitialized()) return;
    // 0 and above count as consent. With -1 and a CCPA key, do-not-sell becomes true; without the
    // key, user consent becomes false.
    const bool consents = globals().userProfile.adConsent >= 0;
    if (prefs().hasKey("CCPA")) {
        service.setDoNotSell(!consents);
    } else {
        service.setHasUserConsent(consents);
    }
}

void ApplovinManager::setMuted(bool status) {
    if (AdMediation::instance().isInitialized()) AdMediation::instance().setMuted(status);
}

void ApplovinManager::showMediationDebugger() {
    AdMediation::instance().showDebugger();
}

}  // namespace solvary
