/*
 * Wraps the Google sign-in service so that each request is logged as it starts and each sign-in
 * result as it arrives. The three ways to sign in share one configuration builder and one logging
 * step. Only signInWithGoogle passes the result on to a caller; the silent and the games sign-in
 * end in the log.
 */
#include "social/signin/GoogleSignInManager.h"

#include "platform/AppSettings.h"
#include "platform/Log.h"

namespace solvary {
namespace {

GoogleSignIn::Configuration configuration(bool forGames = false) {
    // The two modes exclude each other: a games sign-in asks for no id token, and an ordinary one
    // does.
    return {.webClientId = setting("google.webClientId"), .requestIdToken = !forGames, .useGameSignIn = forGames};
}

void OnAuthenticationFinished(const GoogleSignIn::Result& result) {
    GoogleSignInManager::AddStatusText(GoogleSignInManager::describe(result));
}

}  // namespace

void GoogleSignInManager::signInWithGoogle(GoogleSignIn::Callback onLoginCallback) {
    AddStatusText("Calling SignIn");
    GoogleSignIn::instance().signIn(configuration(), [onLoginCallback](const GoogleSignIn::Result& result) {
        // Logged first, so that this line stands before whatever the caller logs. The caller is
        // called for a cancelled or faulted result too and has to look at the outcome itself.
        OnAuthenticationFinished(result);
        onLoginCallback(result);
    });
}

void GoogleSignInManager::OnSignInSilently() {
    AddStatusText("Calling SignIn Silently");
    GoogleSignIn::instance().signInSilently(configuration(), OnAuthenticationFinished);
}

void GoogleSignInManager::OnGamesSignIn() {
    AddStatusText("Calling Games SignIn");
    GoogleSignIn::instance().signIn(configuration(true), OnAuthenticationFinished);
}

void GoogleSignInManager::signOut() {
    AddStatusText("Calling SignOut");
    GoogleSignIn::instance().signOut();
    OnDisconnect();
}

void GoogleSignInManager::OnDisconnect() {
    AddStatusText("Calling Disconnect");
    GoogleSignIn::instance().disconnect();
}

std::string GoogleSignInManager::describe(const GoogleSignIn::Result& result) {
    using enum GoogleSignIn::Result::Outcome;
    if (result.outcome == Cancelled) return "Canceled";
    if (result.outcome == Faulted) {
        // Without a code the message is all there is to tell.
        if (!result.errorCode) return "Got Unexpected Exception?!?" + result.errorMessage;
        return fmt::format("Got Error: {} {}", *result.errorCode, result.errorMessage);
    }
    // The address stays out of every log: error lines end up in crash reports.
    return fmt::format("Welcome: {}, ImageUrl: {}", result.user.displayName.value_or(""),
                       result.user.imageUrl.value_or(""));
}

void GoogleSignInManager::AddStatusText(const std::string& text) {
    // Ordinary steps go out at error level as well, so the text given here must be fit for a crash
    // report.
    log::error("GoogleSignIn: {}", text);
}

}  // namespace solvary
