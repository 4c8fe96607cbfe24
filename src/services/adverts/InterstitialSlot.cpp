/*
 * Keeps an interstitial in stock through a loop of loading, showing and reloading that the
 * service's events drive. With the bid floor active, `currentINTAdUnitType` links the steps: it
 * selects the unit to load, the unit to show and the counter to raise. Without it the main unit
 * serves throughout. Loads and shows stamp `INT_REQUEST_DT`, by which the periodic request judges
 * whether another load is due.
 */
#include "services/adverts/InterstitialSlot.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/ports/Analytics.h"

namespace solvary {
namespace {

constexpr int reloadSeconds = 1;

// The names must stay in the order of `AdUnitTypes`, whose value is the index. They also complete
// the setting keys, so `High` reads `adverts.units.interstitialHigh`.
std::string nameOf(AdUnitTypes tier) {
    constexpr std::array names{"High", "Med", "Main"};
    return names[static_cast<std::size_t>(tier)];
}

bool usesWaterfall() {
    return globals().isIntBidFloorActive;
}

}  // namespace

std::array<std::string, 3> InterstitialSlot::INTAdUnits() {
    return {adUnit(AdUnitTypes::High), adUnit(AdUnitTypes::Med), adUnit(AdUnitTypes::Main)};
}

std::string InterstitialSlot::adUnit(AdUnitTypes tier) {
    const std::string own = setting("adverts.units.interstitial" + nameOf(tier));
    return own.empty() ? setting("adverts.units.interstitialMain") : own;
}

std::string InterstitialSlot::getCurrentINTAdUnit() const {
    return adUnit(usesWaterfall() ? currentINTAdUnitType : AdUnitTypes::Main);
}

void InterstitialSlot::InitializeInterstitial() {
    if (usesWaterfall()) {
        // `onLoadFailed` chooses the next floor itself, so the service must not keep retrying the
        // unit that has just failed.
        for (const auto& unit : INTAdUnits()) service().setExtraParameter(unit, "disable_auto_retries", "true");
    }
    listen();
    LoadInterstitial();
    watch("requestInterstitial", [this] { requestInterstitial(); });
}

void InterstitialSlot::LoadInterstitial() {
    log::debug("Loading an interstitial: {}, {}", nameOf(currentINTAdUnitType), getCurrentINTAdUnit());
    service().load(format, getCurrentINTAdUnit());
    globals().INT_REQUEST_DT = now();
}

void InterstitialSlot::loadAfter(int seconds) {
    schedule("LoadInterstitial", seconds, [this] { LoadInterstitial(); });
}

void InterstitialSlot::requestInterstitial() {
    showDebug("Scheduler requestInterstitial called");
    // A recent request may still be under way, so nothing is loaded until its stamp is stale, and
    // not even then if an advert is ready.
    if (isStale(globals().INT_REQUEST_DT) && !isInterstitialLoaded()) LoadInterstitial();
}

bool InterstitialSlot::isInterstitialLoaded() {
    if (!service().isInitialized()) return false;
    if (!usesWaterfall()) return service().isReady(format, adUnit(AdUnitTypes::Main));

    // Tried from the highest floor down, so with Med and Main ready the answer is Med. The tier is
    // stored because `showInterstitial` takes both its unit and its counter from it. When nothing
    // is ready the tier stays as it was.
    for (const auto tier : {AdUnitTypes::High, AdUnitTypes::Med, AdUnitTypes::Main}) {
        if (!service().isReady(format, adUnit(tier))) continue;
        currentINTAdUnitType = tier;
        return true;
    }
    return false;
}

void InterstitialSlot::showInterstitial(const std::string& placement) {
    // This check has to come first: with the waterfall it also settles which tier is counted and
    // shown below.
    if (!isInterstitialLoaded()) {
        log::debug("Interstitial is not ready to show");
        return;
    }
    // Restarts the staleness period, so that the periodic request does not soon load another
    // advert while this one is on screen.
    globals().INT_REQUEST_DT = now();
    globals().blockInterstitialAds = true;
    updateIntAdUnitCount();
    service().show(format, getCurrentINTAdUnit());
    intPlacement = placement;
    Analytics::instance().sendPlayerEvent("INT_" + placement, {});
}

void InterstitialSlot::onAdEvent(AdEvent event, const AdInfo& adInfo) {
    switch (event) {
        case AdEvent::Loaded:
            logState("INT loaded", adInfo.adUnitIdentifier);
            // A success ends the series of failures, so the next failure starts from the shortest
            // delay again.
            intRequestDelay = ad_pacing::firstRetryDelay;
            listener.onInterstitialLoaded(adInfo);
            break;
        case AdEvent::LoadFailed:
            logState("INT fail to load", adInfo.adUnitIdentifier);
            onLoadFailed();
            break;
        case AdEvent::Displayed: listener.onInterstitialShown(); break;
        case AdEvent::DisplayFailed:
            logState("INT fail to display", adInfo.adUnitIdentifier);
            currentINTAdUnitType = AdUnitTypes::High;
            logState("Next Ad unit set to load", adUnit(AdUnitTypes::High));
            listener.onInterstitialFailedToDisplay();
            loadAfter(reloadSeconds);
            break;
        case AdEvent::Hidden:
            // The next pass starts at the highest floor again, whichever floor supplied the advert
            // that was just closed.
            currentINTAdUnitType = AdUnitTypes::High;
            listener.onInterstitialClosed();
            loadAfter(reloadSeconds);
            if (intPlacement == AdPlacements::OnAdBreak) EventBusManager::publishEvent(EvtType::GoesToBGEarly);
            break;
        default: break;
    }
}

// With the waterfall, a failure at High moves to Med and one at Med moves to Main, each loaded
// without a wait. A failure at Main wraps round to High, which marks the pass as finished: the
// delay is lengthened and High is loaded after it. Without the waterfall every failure takes the
// delayed path.
void InterstitialSlot::onLoadFailed() {
    // The lower floors are tried at once; only a whole pass without an advert lengthens the wait.
    if (usesWaterfall()) updateIntAdUnitStatus();
    if (usesWaterfall() && currentINTAdUnitType != AdUnitTypes::High) {
        LoadInterstitial();
        return;
    }
    setIntRquestDelayValue();
    loadAfter(intRequestDelay);
}

void InterstitialSlot::updateIntAdUnitStatus() {
    switch (currentINTAdUnitType) {
        case AdUnitTypes::High: currentINTAdUnitType = AdUnitTypes::Med; break;
        case AdUnitTypes::Med: currentINTAdUnitType = AdUnitTypes::Main; break;
        case AdUnitTypes::Main: currentINTAdUnitType = AdUnitTypes::High; break;
    }
}

void InterstitialSlot::updateIntAdUnitCount() const {
    // Indexed by `AdUnitTypes`, so the order must match the enum. Shows without the waterfall are
    // counted apart, in `intOld`.
    const std::array perTier{&globals().intHigh, &globals().intMed, &globals().intMain};
    auto& count = usesWaterfall() ? *perTier[static_cast<std::size_t>(currentINTAdUnitType)] : globals().intOld;
    count.increment();
}

void InterstitialSlot::logState(const std::string& what, const std::string& unit) const {
    showDebug("state: " + nameOf(currentINTAdUnitType) + ", " + what + " for ad unit: " + unit);
}

}  // namespace solvary
