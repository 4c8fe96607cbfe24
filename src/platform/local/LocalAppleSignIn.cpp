/*
 * Answers Apple sign-in calls from the account that the prompt remembers. Identifiers are derived
 * from the account name, not stored, so signing in and checking a credential must both use
 * `userIdentifier`.
 */
#include "platform/local/LocalAppleSignIn.h"

#include "platform/local/Later.h"

namespace solvary {
namespace {

// "ann" gives "apple.ann", the same on every sign-in.
std::string userIdentifier(const std::string& account) {
    return "apple." + account;
}

}  // namespace

bool LocalAppleSignIn::isSupported() const {
    return device().info().os == OsKind::Ios;
}

void LocalAppleSignIn::signIn(std::function<void(const std::optional<AppleCredential>&)> onFinished) {
    prompt.ask([onFinished](const std::string& account) {
        if (account.empty()) return onFinished(std::nullopt);
        onFinished(AppleCredential{.user = userIdentifier(account), .fullName = account});
    });
}

void LocalAppleSignIn::getCredentialState(const std::string& user,
                                          std::function<void(std::optional<CredentialState>)> onState) {
    // The account is compared in the later frame, so a sign-out in between yields NotFound.
    later(prompt, [=, this] {
        if (isOffline()) return onState(std::nullopt);
        onState(user == userIdentifier(prompt.account()) ? CredentialState::Authorized : CredentialState::NotFound);
    });
}

// Signs out first, so `revoked` runs with the account already empty.
void LocalAppleSignIn::revoke() {
    prompt.signOut();
    if (revoked) later(prompt, revoked);
}

}  // namespace solvary
