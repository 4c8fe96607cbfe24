/*
 * Runs the banner from bid to display. A bid is requested for a size that fits the device, its
 * answer is attached to the ad unit, and then the banner is created and its events are listened
 * to; if the request throws, the banner is created without a bid. Showing, hiding and auto-refresh
 * pass straight to the mediation service and do nothing before it is initialized. A loaded banner
 * is announced both on the event bus and to the listener.
 */
#include "services/adverts/BannerSlot.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/StackTrace.h"
#include "platform/services/HeaderBidder.h"

namespace solvary {

std::string BannerSlot::adUnit() {
    return setting("adverts.units.banner");
}

void BannerSlot::initAmazonBannerAds() {
    const auto slot = service().isTablet() ? HeaderBidder::Slot{728, 90, setting("adverts.bidder.tabletSlot")}
                                           : HeaderBidder::Slot{320, 50, setting("adverts.bidder.phoneSlot")};
    // A failed bid leads to a banner as well; only the key differs under which its payload is
    // attached to the ad unit.
    const auto onBid = [this](const HeaderBidder::Bid& bid) {
        service().setExtraParameter(adUnit(), bid.succeeded ? "amazon_ad_response" : "amazon_ad_error", bid.payload);
        createBannerAds();
    };
    try {
        HeaderBidder::instance().requestBid(slot, guarded(onBid));
    } catch (const std::exception& ex) {
        log::error("Exception in Amazon Banner Ad Load = {}", detailsOf(ex));
        // The exception may come after the bid callback has already created the banner, and a
        // second one must not be created then.
        if (!isCreated) createBannerAds();
    }
}

void BannerSlot::createBannerAds() {
    service().createBanner(adUnit());
    isCreated = true;
    service().setExtraParameter(adUnit(), "adaptive_banner", globals().isAdaptivebanner ? "true" : "false");
    listen();
}

void BannerSlot::reInitBannerAd() {
    if (!service().isInitialized()) return;
    service().destroyBanner();
    createBannerAds();
}

bool BannerSlot::showBanner() {
    if (!service().isInitialized()) return false;
    service().setBannerVisible(true);
    return true;
}

void BannerSlot::hideBanner() {
    if (service().isInitialized()) service().setBannerVisible(false);
}

void BannerSlot::startBannerAutoRefresh() {
    showDebug("startBannerAutoRefresh called");
    setAutoRefresh(true);
}

void BannerSlot::stopBannerAutoRefresh() {
    showDebug("stopBannerAutoRefresh called");
    setAutoRefresh(false);
}

void BannerSlot::setAutoRefresh(bool refreshes) {
    // With any `isAddFree` value other than `NO`, neither starting nor stopping the refresh
    // reaches the service.
    if (service().isInitialized() && globals().userProfile.isAddFree == Status::NO)
        service().setBannerAutoRefresh(refreshes);
}

void BannerSlot::OnBannerAdLoadedEvent() {
    EventBusManager::publishEvent(EvtType::OnBannerLoaded);
    listener.onBannerShown();
}

void BannerSlot::onAdEvent(AdEvent event, const AdInfo&) {
    switch (event) {
        case AdEvent::Loaded: OnBannerAdLoadedEvent(); break;
        case AdEvent::LoadFailed: showDebug("OnBannerAdLoadFailedEvent"); break;
        case AdEvent::Clicked: showDebug("OnBannerAdClickedEvent"); break;
        case AdEvent::Expanded: showDebug("OnBannerAdExpandedEvent"); break;
        case AdEvent::Collapsed: showDebug("OnBannerAdCollapsedEvent"); break;
        default: break;
    }
}

}  // namespace solvary
