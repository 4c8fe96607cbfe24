#pragma once

#include "platform/local/AccountPrompt.h"
#include "platform/services/GoogleSignIn.h"

namespace solvary {

/// An account that is named without "@" gets an address at example.com.
class LocalGoogleSignIn : public GoogleSignIn {
public:
    void signIn(const Configuration& configuration, Callback onFinished) override;
    void signInSilently(const Configuration& configuration, Callback onFinished) override;
    void signOut() override { prompt.signOut(); }
    void disconnect() override {}

    AccountPrompt prompt{"Google"};
};

}  // namespace solvary
