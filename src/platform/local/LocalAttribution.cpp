/*
 * Answers the install look-up from a scripted string, and writes events and advert revenue to a
 * journal. The look-up is posted, so the listener, which is held by reference, has to outlive the
 * wait.
 */
#include "platform/local/LocalAttribution.h"

#include <fmt/format.h>

#include "platform/Text.h"
#include "platform/local/Later.h"

namespace solvary {

void LocalAttribution::start(const Options&, ConversionListener& listener) {
    later(*this, [this, &listener] {
        // Both are examined when the posted call runs, so a change made right after `start` still
        // counts.
        if (conversionData.empty() || isOffline()) {
            listener.onConversionDataFail("The attribution service cannot be reached");
        } else {
            listener.onConversionDataSuccess(conversionData);
        }
    });
}

void LocalAttribution::sendEvent(const std::string& name, const AttributionValues& values) {
    journal.write(name, {values.begin(), values.end()});
}

void LocalAttribution::logAdRevenue(const AdRevenue& revenue) {
    EventParameters values{{"network", revenue.network},
                           {"mediator", revenue.mediator},
                           {"revenue", revenue.amount},
                           {"currency", revenue.currency}};
    values.insert(values.end(), revenue.extras.begin(), revenue.extras.end());
    journal.write("ad_revenue", values);
}

std::string LocalAttribution::installId() const {
    // Padding keeps the hash at 16 hexadecimal digits, and the "attribution" prefix sets this id
    // apart from others made from the same device id.
    return fmt::format("local-{:016x}", text::fingerprint("attribution" + device().info().uniqueId));
}

}  // namespace solvary
