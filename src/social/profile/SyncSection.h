#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {

/// The profile screen's sign-in and sign-out buttons, and the dialogs of their flows.
class SyncSection : public kit::Stack {
public:
    /// `onFlowEnd` runs when the last dialog of a flow closes, whatever came of it, and hears whether that was the
    /// Facebook dialog.
    explicit SyncSection(std::function<void(bool)> onFlowEnd);

    /// Offers the way out of the account that the player is signed in with, or else the ways in.
    void updateSyncBtnUI();

private:
    void onBtnFbLoginClick();
    void onBtnFbLogoutClick();
    void onBtnAppleLoginClick();
    void onBtnAppleLogoutClick();
    void onBtnGoogleSignInClick();
    void onBtnGoogleSignOutClick();

    void onAppleLoginCallback(int status);
    void onGoogleLoginCallback(int status);
    void onGoogleLogoutCallback(int status);

    void openFbScreen(FBAction action);
    /// Puts the loader up and starts the flow once it has appeared.
    void startBehindLoader(float delay, Action flow);
    void showResult(const std::string& title, const std::string& text, bool showUserId = false);

    const std::function<void(bool)> onFlowEnd;
    Label* syncProgressText;
    Node* btnFbLogIn;
    Node* btnFbLogOut;
    Node* btnAppleLogIn;
    Node* btnAppleLogOut;
    Node* btnGoogleSignIn;
    Node* btnGoogleSignOut;
};

}  // namespace solvary
