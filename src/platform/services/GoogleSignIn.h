#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Singleton.h"

namespace solvary {

struct GoogleUser {
    std::string email;
    std::optional<std::string> displayName;
    std::optional<std::string> imageUrl;
};

/// Google's sign-in. It answers on the main thread in a later frame.
class GoogleSignIn : public Singleton<GoogleSignIn> {
public:
    struct Configuration {
        std::string webClientId;
        bool requestIdToken = true;
        bool requestEmail = true;
        bool useGameSignIn = false;
    };

    struct Result {
        enum class Outcome { SignedIn, Cancelled, Faulted };

        Outcome outcome = Outcome::Cancelled;
        GoogleUser user;
        /// The service's status code and message, when faulted. A failure that is not the service's own has no code.
        std::optional<int> errorCode;
        std::string errorMessage;
    };
    using Callback = std::function<void(const Result&)>;

    virtual ~GoogleSignIn() = default;

    virtual void signIn(const Configuration& configuration, Callback onFinished) = 0;
    /// Signs the last user in again without showing anything; faults when there is none.
    virtual void signInSilently(const Configuration& configuration, Callback onFinished) = 0;
    virtual void signOut() = 0;
    /// Withdraws the game's access to the account.
    virtual void disconnect() = 0;
};

}  // namespace solvary
