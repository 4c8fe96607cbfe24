#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {

namespace fb_screen {
struct Layout;
}

/// Signs in to Facebook or out of it, at once or after an invitation. Whoever opened it reads the outcome from the
/// profile. A player who backs out of the wait hears no more of it, though the flow itself runs on. It is made anew
/// for each opening, so that a layout lasts for one.
class FBScreen : public ScreenOf<FBScreenData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void onOpen() override;
    void apply(const fb_screen::Layout& layout);
    /// The scene's own; nothing sets it again.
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
    Node* layoutArea = nullptr;
    Node* picture = nullptr;
    Label* msgText = nullptr;
    kit::ExButton* btnLogin = nullptr;
};

}  // namespace solvary
