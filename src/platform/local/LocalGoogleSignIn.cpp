/*
 * Turns the prompt's account into sign-in results. The interactive way asks first and takes an
 * empty account as a cancel, while the silent way uses the account already there and reports an
 * empty one as a fault.
 */
#include "platform/local/LocalGoogleSignIn.h"

#include "platform/local/Later.h"

namespace solvary {
namespace {

using Result = GoogleSignIn::Result;

// The service's status codes.
constexpr int signInRequired = 4;
constexpr int networkError = 7;

Result fault(int code, const char* message) {
    return {.outcome = Result::Outcome::Faulted, .errorCode = code, .errorMessage = message};
}

Result resultOf(const std::string& account) {
    // Comes before the account check, so a prompt left empty while offline is a network error and
    // not a cancel.
    if (isOffline()) return fault(networkError, "No connection");
    if (account.empty()) return {.outcome = Result::Outcome::Cancelled};

    const auto at = account.find('@');
    const std::string email = at == std::string::npos ? account + "@example.com" : account;
    // Without an "@", `at` is npos and `substr` keeps the whole account as the display name.
    return {.outcome = Result::Outcome::SignedIn, .user = {.email = email, .displayName = account.substr(0, at)}};
}

}  // namespace

void LocalGoogleSignIn::signIn(const Configuration&, Callback onFinished) {
    prompt.ask([onFinished](const std::string& account) { onFinished(resultOf(account)); });
}

void LocalGoogleSignIn::signInSilently(const Configuration&, Callback onFinished) {
    later(prompt, [onFinished, account = prompt.account()] {
        onFinished(account.empty() ? fault(signInRequired, "Nobody is signed in") : resultOf(account));
    });
}

}  // namespace solvary
