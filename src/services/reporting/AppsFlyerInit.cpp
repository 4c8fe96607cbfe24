/*
 * Starts the attribution service with this object as the receiver of its answers, and records in
 * the player's profile where the player came from. The success callbacks for a conversion and for
 * an app opening both lead to `storeSource`, which checks the payload, fills in the source and
 * saves the profile. The failure callbacks only log.
 */
#include "services/reporting/AppsFlyerInit.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "foundation/state/Globals.h"
#include "platform/AppSettings.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/StackTrace.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {
namespace {

constexpr const char* organic = "Organic";

// An absent or null value leaves the field as it was. A value that is not a string is stored as
// its JSON text, so the number 42 becomes "42".
void copyIfPresent(const nlohmann::ordered_json& payload, const char* key, std::string& field) {
    const auto value = payload.find(key);
    if (value == payload.end() || value->is_null()) return;
    field = value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace

void AppsFlyerInit::init() {
    // The user id is read from the profile at this moment, so the profile has to be filled before
    // this call.
    AttributionService::instance().start({.developerKey = setting("attribution.developerKey"),
                                          .customerUserId = globals().userProfile.userId,
                                          .debugLogging = ProfileWriter::instance().isDeveloper()},
                                         *this);
}

void AppsFlyerInit::onConversionDataSuccess(const std::string& conversionData) {
    log::debug("onConversionDataSuccess: {}", conversionData);
    storeSource("Conversion", conversionData);
}

void AppsFlyerInit::onConversionDataFail(const std::string& error) {
    log::debug("onConversionDataFail: {}", error);
}

void AppsFlyerInit::onAppOpenAttribution(const std::string& attributionData) {
    log::debug("onAppOpenAttribution: {}", attributionData);
    storeSource("Open", attributionData);
}

void AppsFlyerInit::onAppOpenAttributionFailure(const std::string& error) {
    log::debug("onAppOpenAttributionFailure: {}", error);
}

void AppsFlyerInit::storeSource(std::string_view occasion, const std::string& payload) {
    log::debug("App {} Attribution Data: {}", occasion, payload);
    try {
        const auto source = parseJsonOrNull(payload);
        // Thrown before the profile is touched, so a payload without a status changes nothing. The
        // check also protects the lookup below, since reading an absent key from a constant JSON
        // object is undefined.
        if (!source.contains("af_status")) throw std::invalid_argument("The attribution data names no status");

        auto& profile = globals().userProfile;
        if (source["af_status"] == organic) {
            profile.network = organic;
            // An organic source has no campaign or site, so values from an earlier source must not
            // remain beside it.
            profile.campaign.clear();
            profile.siteId.clear();
        } else {
            copyIfPresent(source, "media_source", profile.network);
            copyIfPresent(source, "campaign", profile.campaign);
            copyIfPresent(source, "af_siteid", profile.siteId);
        }
        // Set for both kinds of source, and before the save so that it is written along with them.
        profile.afId = AttributionService::instance().installId();
        ProfileWriter::instance().updateUserProfile(profile, true);
        log::debug("User App {} Attribution Details, Network: {}, Campaign: {}, Site Id: {}", occasion, profile.network,
                   profile.campaign, profile.siteId);
    } catch (const std::exception& ex) {
        log::error("{}", detailsOf(ex));
    }
}

}  // namespace solvary
