#pragma once

#include "platform/local/AccountPrompt.h"
#include "platform/services/AppleSignIn.h"

namespace solvary {

/// Supported where the device describes itself as running iOS.
class LocalAppleSignIn : public AppleSignIn {
public:
    bool isSupported() const override;
    void signIn(std::function<void(const std::optional<AppleCredential>&)> onFinished) override;
    void getCredentialState(const std::string& user,
                            std::function<void(std::optional<CredentialState>)> onState) override;
    void setCredentialsRevokedCallback(Action onRevoked) override { revoked = std::move(onRevoked); }

    /// What the player does in the system's settings to sign out.
    void revoke();

    AccountPrompt prompt{"Apple"};

private:
    Action revoked;
};

}  // namespace solvary
