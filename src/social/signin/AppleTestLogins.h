#pragma once

#include "social/Callbacks.h"
#include "social/signin/Account.h"

/// Short cuts through the Apple flow, for trying it where there is no cloud or no Apple account.
namespace solvary::apple_test_logins {

/// Links the profile to the credential's account without looking for an earlier profile.
void withoutServerAppleLogin(const AppleCredential& credential, const StatusCallBackDelegate& callback);
/// Links the profile to a made-up account.
void testAppleLogin();
/// Plays the end of a look-up for the made-up account; only a new account runs the start-up again.
void test_checkIfUserAlreadyAppleUser(int status, const std::optional<UserProfile>& resObj,
                                      const StatusCallBackDelegate& callback);

}  // namespace solvary::apple_test_logins
