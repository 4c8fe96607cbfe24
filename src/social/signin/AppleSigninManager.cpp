/*
 * Signs a player in through the platform's Apple service and keeps watch over the linked account
 * afterwards. A sign-in stores the caller's callback, asks for a credential and passes it to
 * AccountLinking; a failure on that path is answered through sendCallback. Two seconds after
 * construction, init looks at the stored profile and, for an Apple login, asks whether the account
 * still stands. Both that check and the platform's revocation notice end in dropAccount, which
 * clears the account from the profile.
 */
#include "social/signin/AppleSigninManager.h"

#include <utility>

#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/Log.h"
#include "platform/engine/Tween.h"
#include "platform/services/FacebookSdk.h"
#include "shell/ports/ProfileWriter.h"
#include "social/signin/Account.h"
#include "social/signin/AccountLinking.h"

namespace solvary {

AppleSigninManager::AppleSigninManager() {
    // By then the start-up has loaded the profile.
    constexpr float initDelay = 2;
    tween::after(*this, initDelay, [this] { init(); });
}

bool AppleSigninManager::isAppleLoginSupported() const {
    return AppleSignIn::instance().isSupported();
}

void AppleSigninManager::SignInWithApple(StatusCallBackDelegate callback) {
    // Stored before the support check, because sendCallback answers from this member.
    callBack = std::move(callback);
    if (!isAppleLoginSupported()) return sendCallback(Constants::Failure);
    AppleSignIn::instance().signIn(guarded([this](const std::optional<AppleCredential>& credential) {
        credential ? linkUserData(*credential) : sendCallback(Constants::Failure);
    }));
}

void AppleSigninManager::linkUserData(const AppleCredential& credential) {
    try {
        AccountLinking::instance().onAppleLogin(credential);
        log::debug("appleUserId: {}", credential.user);
        // The linking answers its own caller.
        callBack = {};
    } catch (const std::exception& exception) {
        // An exception skips the clearing of callBack above, so the caller is still there to hear
        // the failure.
        log::debug("ex during appleAccout: {}", exception.what());
        sendCallback(Constants::Failure);
    }
}

void AppleSigninManager::sendCallback(int status) {
    // The member is emptied before the call, so one callback is called at most once, and a
    // callback that starts a new sign-in keeps the one it stores. An empty member makes this a
    // no-op.
    if (const auto callback = std::exchange(callBack, {})) callback(status);
}

void AppleSigninManager::init() {
    const UserProfile& profile = globals().userProfile;
    if (!isAppleLoginSupported() || !isSignedInWith(profile, LoginTypes::Apple)) return;

    // The id is copied now, so a later notice is still about this account and dropAccount can
    // compare it with the current one.
    AppleSignIn::instance().setCredentialsRevokedCallback(guarded([this, id = profile.emailId] { dropAccount(id); }));
    CheckCredentialStatusForUserId(profile.emailId);
}

void AppleSigninManager::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    using State = AppleSignIn::CredentialState;
    AppleSignIn::instance().getCredentialState(appleUserId, guarded([this, appleUserId](std::optional<State> state) {
                                                   // An empty state equals neither value, so a check
                                                   // without an answer leaves the account in place.
                                                   if (state == State::Revoked || state == State::NotFound)
                                                       dropAccount(appleUserId);
                                               }));
}

void AppleSigninManager::dropAccount(const std::string& appleUserId) {
    UserProfile& profile = globals().userProfile;
    // The player may have moved on to another account since.
    if (profile.emailId != appleUserId) return;

    // With Facebook still logged in the login type stays as it is, and only the Apple id goes.
    if (!facebook().isLoggedIn()) profile.loginType = LoginTypes::Non;
    profile.emailId.clear();
    ProfileWriter::instance().updateUserProfile(profile, true);
}

}  // namespace solvary
