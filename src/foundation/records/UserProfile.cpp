/*
 * Fills in a new guest's profile, works out where the player's picture is, judges which changes
 * matter to the cloud copy and lists the profile's stored fields. The picture methods build on
 * each other: getImageUrl() takes the result of getNewImageUrl() and adds the host where only a
 * path came back. The field list covers the members of BaseProfile as well as those of
 * UserProfile.
 */
#include "foundation/records/UserProfile.h"

#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/Device.h"
#include "platform/Random.h"

namespace solvary {

// The stored facebookId only decides the branch; the path is built from the argument, so 42 gives
// "/42/picture?type=large" and userImgUrl is ignored.
std::string BaseProfile::getNewImageUrl(std::string_view plainFacebookId) const {
    if (facebookId.empty()) return userImgUrl == "0" ? "" : userImgUrl;
    return '/' + std::string(plainFacebookId) + "/picture?type=large";
}

std::string BaseProfile::getImageUrl(std::string_view plainFacebookId) const {
    const std::string link = getNewImageUrl(plainFacebookId);
    // A stored link is passed through as it is; only the path of a social account needs the host
    // in front. Without a configured host the result is empty.
    return facebookId.empty() ? link : Constants::graphUrl(link);
}

// Members not assigned here, such as savedGame, maxExp and facebookId, keep what they held, so
// they are at their defaults only if the record was new.
void UserProfile::populateDefaultValues() {
    userId = chance().guid();
    emailId = "NA";
    firstName = "Guest " + std::to_string(Utillites::GetUnixTimestamp());
    country = Constants::UnknownCountry;
    currentOS = Globals::os;
    deviceUID = device().info().uniqueId;
    score = maxScore = totScore = "0";
    appVersion = installVersion = globals().AppVersionNumeric;
    isIAPUser = isAddFree = hideMe = Status::NO;
    lastDRAvailedID = Constants::DefaultDayNumber;
    lastDRAvailedDT = Constants::DefaultDateTime;
    adFreeExpiryDt = installDt = Constants::DefaultDate;
    loginType = LoginTypes::Non;
    userLevel = 1;
    adConsent = Status::YES;
    stars = 100;
    abTest = abTestId = "default";
    adRev = "0.0";
    iapRev = "0";
    avatar = "0";
}

bool isMajorChange(const UserProfile& before, const UserProfile& after) {
    constexpr int firstNotableExp = 9;
    // Going from 8 to 9 counts, from 7 to 8 does not, and neither does a fall.
    if (after.maxExp >= firstNotableExp && after.maxExp > before.maxExp) return true;

    // Compares the given members one by one and is true as soon as one differs.
    const auto changed = [&](auto... members) { return ((before.*members != after.*members) || ...); };
    using P = UserProfile;
    // These count for guests too. In the last test isAddFree counts only when it rises, as from
    // -100 to 100, while the other members there count in either direction.
    if (changed(&P::country, &P::firstName, &P::loginType, &P::facebookId, &P::hideMe)) return true;

    // Only a signed-in player can take these to another device.
    return after.loginType != LoginTypes::Non &&
           (after.isAddFree > before.isAddFree || changed(&P::isIAPUser, &P::stars, &P::exp, &P::network));
}

// A new member of either struct must be added here, or it is compared by operator== but never
// stored. The "delete" entry is written out by hand because that word is a C++ keyword and cannot
// name a member, so FIELD would yield the key "delete_".
Fields UserProfile::fields() {
    return {FIELD(userId),
            FIELD(emailId),
            FIELD(firstName),
            FIELD(country),
            FIELD(userImgUrl, Nullable),
            FIELD(countryImgUrl, Nullable),
            FIELD(facebookId, Nullable),
            FIELD(currentOS),
            FIELD(deviceUID),
            FIELD(score),
            FIELD(maxScore),
            FIELD(totScore),
            FIELD(savedGame),
            FIELD(blocks),
            FIELD(appVersion),
            FIELD(pushDeviceToken, Nullable),
            FIELD(fbAccessToken, Secret),
            FIELD(isIAPUser),
            FIELD(drCount),
            FIELD(lastDRAvailedID),
            FIELD(lastDRAvailedDT),
            FIELD(adFreeSubType),
            FIELD(adFreeExpiryDt),
            FIELD(loginType),
            FIELD(userLevel),
            FIELD(isAddFree),
            FIELD(hideMe),
            FIELD(adConsent),
            FIELD(stars),
            FIELD(bnr),
            FIELD(ints),
            FIELD(rv),
            FIELD(network),
            FIELD(campaign),
            FIELD(siteId),
            FIELD(abTest),
            FIELD(abTestId),
            FIELD(adRev),
            FIELD(iapRev),
            FIELD(exp),
            FIELD(maxExp),
            FIELD(shuf),
            FIELD(swap),
            FIELD(hammer),
            Field{"delete", &delete_},
            FIELD(undo),
            FIELD(du),
            FIELD(bomb),
            FIELD(x2),
            FIELD(installVersion),
            FIELD(installDt),
            FIELD(afId),
            FIELD(avatar)};
}

}  // namespace solvary
