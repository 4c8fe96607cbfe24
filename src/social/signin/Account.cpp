/*
 * Turns provider credentials into a common account, writes that account into a profile and builds
 * the query that finds such profiles again.
 */
#include "social/signin/Account.h"

#include "foundation/records/Codes.h"
#include "social/sync/Cloud.h"

namespace solvary {

Account Account::of(const AppleCredential& credential) {
    return {LoginTypes::Apple, credential.user, credential.fullName};
}

Account Account::of(const GoogleUser& user) {
    return {LoginTypes::Google, user.email, user.displayName, user.imageUrl.value_or("")};
}

bool Account::isFacebook() const {
    return loginType == LoginTypes::Facebook;
}

std::string Account::provider() const {
    return isFacebook() ? "Facebook" : loginType == LoginTypes::Apple ? "Apple" : "Google";
}

// Apple's identifier and Google's address both go into emailId, and facebookId is cleared.
// Facebook leaves emailId alone. A missing name keeps the old one.
UserProfile Account::stamped(UserProfile profile) const {
    profile.loginType = loginType;
    profile.facebookId = isFacebook() ? key : "";
    if (!isFacebook()) profile.emailId = key;
    if (name) profile.firstName = *name;
    if (loginType == LoginTypes::Google) profile.userImgUrl = pictureUrl;
    return profile;
}

// Must search the fields that stamped writes. The login type is needed too, because Apple and
// Google share emailId.
DocumentQuery Account::profilesQuery() const {
    return CreateQueryRestore(Collections::profiles,
                              {{isFacebook() ? "facebookId" : "emailId", key}, {"loginType", loginType}});
}

bool isSignedInWith(const UserProfile& profile, const char* loginType) {
    // Anything shorter is a placeholder such as "NA".
    constexpr std::size_t shortestAccountKey = 6;
    return profile.loginType == loginType && profile.emailId.size() >= shortestAccountKey;
}

}  // namespace solvary
