// The answer of the service that tells the country of the player's address.
#include <nlohmann/json.hpp>

#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "fuzz/FuzzGame.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "shell/startup/CountryLookup.h"

namespace solvary::fuzz {
namespace {

constexpr int ok = 200;

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    const nlohmann::json answers[] = {
        {{"status", "success"}, {"country", "United States"}, {"countryCode", "US"}, {"regionName", "California"}},
        {{"status", "success"}, {"country", "Peru"}, {"regionName", "Lima"}, {"lat", -12.04}, {"lon", -77.03}},
        {{"status", "fail"}, {"message", "reserved range"}}};
    std::vector<std::string> seeds;
    for (const auto& answer : answers) seeds.push_back(answer.dump());
    return seeds;
}

/// The country is stored as the answer gave it, or not at all, and the stored profile holds it.
void readInput(FuzzGame& game, std::string_view input) {
    static CountryLookup lookup;
    UserProfile& profile = globals().userProfile;
    profile.country = Constants::UnknownCountry;
    prefs().deleteKey("CCPA");
    lookup.getIPLocationCallback({.status = ok, .body = std::string(input)});
    if (profile.country == Constants::UnknownCountry) return game.check();

    require(!profile.country.empty(), "the country is empty");
    const auto stored = database().GetUserProfile();
    require(stored && stored->country == profile.country, "the stored profile has another country");
    require(!prefs().hasKey("CCPA") || profile.country == "United States", "privacy rules of a state abroad");
    game.check();
}

}  // namespace solvary::fuzz
