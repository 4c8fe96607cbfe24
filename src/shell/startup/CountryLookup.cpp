/*
 * Finds the player's country and stores it in the profile. With a service address set, a request
 * goes out and its answer comes back to getIPLocationCallback; without one, the device's locale
 * decides, by way of the main queue. Both paths clear the shared fetchingLocation flag before they
 * store anything. An answer that fails or names no country leaves the country unknown, so a later
 * call can try again.
 */
#include "shell/startup/CountryLookup.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "foundation/ports/CrashLog.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Countries.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/Utillites.h"
#include "platform/AppSettings.h"
#include "platform/Http.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Preferences.h"
#include "platform/StackTrace.h"
#include "platform/Text.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {
namespace {

constexpr auto unitedStates = "United States";

// A missing field and a value that is no string both give empty text. A null answer does too,
// because find on JSON that is no object returns end().
std::string textField(const nlohmann::ordered_json& object, const char* name) {
    const auto field = object.find(name);
    return field != object.end() && field->is_string() ? field->get<std::string>() : "";
}

// A code that is not in the table falls back to the United States, so this path always ends with a
// country.
std::string countryOfLocale() {
    const auto* country = findCountryByCode(text::upper(device().info().localeCountry));
    return std::string(country ? country->name : unitedStates);
}

}  // namespace

bool CountryLookup::isCountryKnown() {
    return globals().userProfile.country != Constants::UnknownCountry;
}

void CountryLookup::getIPLocation() {
    if (isCountryKnown() || globals().fetchingLocation || !Utillites::isInternetAvailable()) return;
    globals().fetchingLocation = true;

    auto address = setting("geolocation.url");
    if (address.empty()) {
        MainQueue::instance().post(guarded([this] {
            globals().fetchingLocation = false;
            store(countryOfLocale(), "");
        }));
        return;
    }
    // The path added below starts with a slash, so one at the end of the setting would be doubled.
    if (address.ends_with('/')) address.pop_back();
    HttpRequest request;
    request.url = address + "/json/?key=" + urlEncoded(setting("geolocation.key"));
    Http::instance().send(request, guarded([this](const HttpResponse& response) { getIPLocationCallback(response); }));
}

void CountryLookup::getIPLocationCallback(const HttpResponse& response) {
    // Cleared ahead of every return and throw below; left set, it would make getIPLocation turn
    // away each later call.
    globals().fetchingLocation = false;
    try {
        if (!response.ok()) return log::debug("Ip Response is NULL ");
        const auto answer = parseJsonOrNull(response.body);
        const auto country = textField(answer, "country");
        // An answer without a country would be stored as a known country, and the lookup would never run again.
        if (text::trimmed(country).empty()) return log::debug("J is NULL ");
        store(country, textField(answer, "regionName"));
    } catch (const std::exception& exception) {
        reportFailure("getIPLocationCallback", exception);
        log::error("Catched Exception:{}\n{}", exception.what(), stackTrace());
    }
}

void CountryLookup::store(const std::string& country, const std::string& region) {
    globals().userProfile.country = country;
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
    // The region counts only for this exact country name. The preference is set on a match and
    // left as it was otherwise.
    if (country != unitedStates) return;
    if (std::ranges::count(UIGlobals::privacyPolicyUSStates, region) > 0) prefs().setInt("CCPA", Status::YES);
    log::debug("State: {}", region);
}

}  // namespace solvary
