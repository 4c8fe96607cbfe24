#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Owner.h"

namespace solvary {

/// The part that the sign-in stand-ins share: a sheet on which the player names an account, and the memory of that
/// account, which like a provider's own is kept apart from the game's storage. It proves nobody's identity.
class AccountPrompt : public Owner {
public:
    explicit AccountPrompt(std::string provider) : provider(std::move(provider)) {}

    /// Answers in a later frame with the account now signed in, or with the empty text when cancelled or offline.
    void ask(std::function<void(const std::string& account)> onAnswer);
    /// Empty when nobody is signed in.
    const std::string& account() const;
    void signOut() { remember({}); }

    /// When set, answers in the player's place and no sheet appears; the empty text cancels.
    std::optional<std::string> scriptedAnswer;

private:
    void remember(const std::string& account);
    std::string path() const;

    std::string provider;
    mutable std::optional<std::string> signedIn;
};

}  // namespace solvary
