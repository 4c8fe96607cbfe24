#pragma once

#include "platform/Singleton.h"
#include "platform/services/GoogleSignIn.h"

namespace solvary {

/// Google's sign-in with the game's configuration. Every step and outcome is logged.
class GoogleSignInManager : public Singleton<GoogleSignInManager> {
public:
    /// Answers on the main thread in a later frame. Hand the user to `AccountLinking::onGoogleLogin`.
    void signInWithGoogle(GoogleSignIn::Callback onLoginCallback);
    void OnSignInSilently();
    void OnGamesSignIn();
    /// Also disconnects the account from the game.
    void signOut();
    void OnDisconnect();

    /// How a sign-in ended, in one line.
    static std::string describe(const GoogleSignIn::Result& result);
    static void AddStatusText(const std::string& text);
};

}  // namespace solvary
