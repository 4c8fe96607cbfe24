#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/services/AppleSignIn.h"
#include "social/Callbacks.h"

namespace solvary {

/// Signs in with Apple, and drops the account from the profile once the platform reports it revoked.
class AppleSigninManager : public Singleton<AppleSigninManager>, private Owner {
public:
    AppleSigninManager();

    bool isAppleLoginSupported() const;
    /// Answers a failure when the sign-in is unsupported, refused or failed. A credential goes on to the linking,
    /// which answers its own caller; `callback` then hears nothing.
    void SignInWithApple(StatusCallBackDelegate callback);
    void sendCallback(int status);

private:
    void init();
    void linkUserData(const AppleCredential& credential);
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    void dropAccount(const std::string& appleUserId);

    StatusCallBackDelegate callBack;
};

}  // namespace solvary
