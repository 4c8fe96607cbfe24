#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {

/// Signs in to Facebook or out of it, at once or after an invitation. Whoever opened it reads the outcome from the
/// profile. A player who backs out of the wait hears no more of it, though the flow itself runs on.
class FBScreen : public ScreenOf<FBScreenData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void onOpen() override;
    void setLayoutNormalLogin();
    /// The button above a list of benefits.
    void setLayoutLDLogin();
    void onBtnLoginClick();

    void doFacebookLogin();
    void initFacebook();
    void onFBInitComplete();
    void linkFacebookUserCallback(int status);
    void welcomeFBUser();
    void doFacebookLogout();
    void facebookLogoutCallback();

    void showLoader();
    /// Replaces the loader by a message whose closing closes this screen.
    void showOutcome(std::string title, std::string text, bool isWelcome);
    void pop() { finish(false); }

    kit::Dialog* panel = nullptr;
    Node* picture = nullptr;
    Label* msgText = nullptr;
    Node* btnLogin = nullptr;
};

}  // namespace solvary
