/*
 * Puts an Apple credential into the current profile and saves it through ProfileWriter, without
 * passing through AccountLinking.
 */
#include "social/signin/AppleTestLogins.h"

#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "shell/AppManager.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary::apple_test_logins {
namespace {

constexpr const char* test_emailId = "36963820";

// The account is stamped onto the current global profile, and the result goes to the writer.
void link(const AppleCredential& credential, bool forceUpdate) {
    ProfileWriter::instance().updateUserProfile(Account::of(credential).stamped(globals().userProfile), forceUpdate);
}

}  // namespace

void withoutServerAppleLogin(const AppleCredential& credential, const StatusCallBackDelegate& callback) {
    link(credential, true);
    callback(Constants::Success);
}

void testAppleLogin() {
    link({.user = test_emailId}, true);
}

void test_checkIfUserAlreadyAppleUser(int status, const std::optional<UserProfile>& resObj,
                                      const StatusCallBackDelegate& callback) {
    if (status != Constants::Success) return;
    link({.user = test_emailId}, false);
    // Only the presence of resObj counts here, not its content. The callback is handed to the
    // start-up and is not called directly.
    if (!resObj) AppManager::instance().appStartUp(callback);
}

}  // namespace solvary::apple_test_logins
