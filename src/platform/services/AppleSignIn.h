#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

struct AppleCredential {
    std::string user;
    /// In the platform's medium name style. Apple may withhold it.
    std::optional<std::string> fullName;
};

/// Sign in with Apple. It answers on the main thread in a later frame.
class AppleSignIn : public Singleton<AppleSignIn> {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };

    virtual ~AppleSignIn() = default;

    virtual bool isSupported() const = 0;
    /// Asks for the full name and the e-mail address; answers nothing when refused or failed.
    virtual void signIn(std::function<void(const std::optional<AppleCredential>&)> onFinished) = 0;
    /// Answers nothing when the state could not be asked.
    virtual void getCredentialState(const std::string& user,
                                    std::function<void(std::optional<CredentialState>)> onState) = 0;
    virtual void setCredentialsRevokedCallback(Action onRevoked) = 0;
};

}  // namespace solvary
