#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/services/AppleSignIn.h"

namespace solvary {

/// Signs in with Apple, and drops the account from the profile once the platform reports it revoked.
class AppleSigninManager : public Singleton<AppleSigninManager>, private Owner {
public:
    AppleSigninManager();

    bool isAppleLoginSupported() const;
    /// Answers nothing when the sign-in is unsupported, refused or failed.
    void SignInWithApple(std::function<void(const std::optional<AppleCredential>&)> callback);

private:
    void init();
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    void dropAccount(const std::string& appleUserId);
};

}  // namespace solvary
