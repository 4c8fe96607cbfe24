#pragma once

#include <optional>
#include <string>

#include "foundation/records/UserProfile.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/DocumentBackend.h"
#include "platform/services/GoogleSignIn.h"

namespace solvary {

/// An account that an identity provider has vouched for.
struct Account {
    /// One of `LoginTypes`.
    std::string loginType;
    /// Facebook's user id, Apple's user identifier or the Google e-mail address.
    std::string key;
    std::optional<std::string> name;
    /// Google only.
    std::string pictureUrl;

    static Account of(const AppleCredential& credential);
    static Account of(const GoogleUser& user);

    bool isFacebook() const;
    /// "Facebook", "Apple" or "Google".
    std::string provider() const;

    /// The profile, recorded as this account's.
    UserProfile stamped(UserProfile profile) const;
    /// Finds the documents of profiles so stamped.
    DocumentQuery profilesQuery() const;
};

/// Whether the profile is linked to a Google or Apple account of that kind.
bool isSignedInWith(const UserProfile& profile, const char* loginType);

}  // namespace solvary
