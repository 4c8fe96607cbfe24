/*
 * Books each paid impression three times over: as an analytics event, with the attribution
 * service, and in a running total in the player's profile. A RevenuePaid event goes through the
 * listener of its format to book; interstitials and videos then have the profile written a moment
 * later. The total is kept as decimal text, which add reads and writes back.
 */
#include "services/adverts/AdRevenueBook.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/state/Globals.h"
#include "platform/Text.h"
#include "platform/services/AttributionService.h"
#include "services/adverts/AdSlot.h"
#include "shell/SchedulerManager.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {
namespace {

constexpr const char* currency = "USD";
constexpr double profileWriteDelay = 2;

}  // namespace

void AdRevenueBook::InitializeRevPaidEvents() {
    for (const auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        // Banner revenue reaches the total in memory too, but asks for no write of its own.
        const auto onPaid = format == AdFormat::Banner ? OnAdRevenuePaidEvent_Banner : OnAdRevenuePaidEvent;
        const auto onEvent = [onPaid](AdEvent event, const AdInfo& adInfo) {
            if (event == AdEvent::RevenuePaid) onPaid(adInfo);
        };
        AdMediation::instance().addListener(format, guarded(onEvent));
    }
}

// "0.25" plus 0.05 is printed as "0.300000" and cut to "0.3". 10 is printed as "10.000000" and
// ends as "10", since the point stops the cut before the zeros of the whole part.
std::string AdRevenueBook::add(const std::string& total, double revenue) {
    constexpr double millionths = 1e6;
    const double sum = std::nearbyint((text::toDouble(total).value_or(0) + revenue) * millionths) / millionths;
    std::string digits = fmt::format("{:.6f}", sum);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

void AdRevenueBook::book(const AdInfo& adInfo) {
    Analytics::instance().logEvent("ad_impression", {
                                                        {"ad_platform", mediatorName},
                                                        {"ad_source", adInfo.networkName},
                                                        {"ad_unit_name", adInfo.adUnitIdentifier},
                                                        {"ad_format", adInfo.adFormat},
                                                        {"value", adInfo.revenue},
                                                        {"currency", currency},
                                                    });
    auto& profile = globals().userProfile;
    AttributionService::instance().logAdRevenue(
        {adInfo.networkName, mediatorName, adInfo.revenue, currency, {{"userId", profile.userId}}});
    profile.adRev = add(profile.adRev, adInfo.revenue);
}

void AdRevenueBook::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
    book(adInfo);
    // The job reads the profile when it runs, two seconds later, so revenue booked in the meantime
    // goes into the same write.
    SchedulerManager::instance().addNewEvent(
        [] { ProfileWriter::instance().updateUserProfile(globals().userProfile, false); }, profileWriteDelay, false,
        "updateUserProfile");
}

}  // namespace solvary
