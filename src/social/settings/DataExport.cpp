#include "social/settings/DataExport.h"

#include <fmt/core.h>

#include "foundation/format/BigInt.h"
#include "foundation/records/Codes.h"

namespace solvary {

std::string dataExport(const UserProfile& profile) {
    const auto orElse = [](const std::string& text, const char* otherwise) { return text.empty() ? otherwise : text; };
    // Scores are kept as text because they can outgrow the built-in integers. One that does not
    // parse is written as 0.
    const auto number = [](const std::string& score) { return BigInt::tryParse(score).value_or(0).toString(); };
    // Values are matched to the labels by position alone, so a new label needs its argument at the
    // same place in the list.
    return fmt::format(
        "Name: {}\nEmail Id: {}\nFacebook Id: {}\nuserId: {}\nTotal Score: {}\nCurrent Score: {}\nMax Tile: {}\n"
        "Total Diamonds: {}\nDaily Rewards Claimed: {}\nCountry: {}\nGame Version: {}\nOS: {}\nAd - Free: {}\n"
        "Game Install Date/ Time: {}",
        profile.firstName, orElse(profile.emailId, "NA"), orElse(profile.facebookId, "None"), profile.userId,
        number(profile.maxScore), number(profile.score), profile.maxExp, profile.stars, profile.drCount,
        orElse(profile.country, "NA"), profile.appVersion, profile.currentOS,
        profile.isAddFree == Status::YES ? "Yes" : "No", orElse(profile.installDt, "NA"));
}

}  // namespace solvary
