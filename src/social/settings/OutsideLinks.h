#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// The social network whose app is being opened.
enum class AppType { Fb = 10, Instagram = 20, Twitter = 30, None = 40 };

/// Opens pages and apps outside the game, a moment after the press.
class OutsideLinks : public Node {
public:
    void open(const std::string& url);
    void mailSupport();
    /// Each tries the network's own app first, and opens the web page if the game is still in front a second later.
    void OpenFacebookPage();
    void OpenInstagramPage();
    void OpenTwitterPage();

    void onPause(bool paused) override;

private:
    void openSocialPage(AppType app, const std::string& appLink, const std::string& webPage);
    Routine openApp(AppType app, std::string appLink, std::string webPage);
    /// Set when the game went to the background while that app was being opened; none for `None`.
    bool* leftApp(AppType app);

    AppType currentApp = AppType::None;
    bool leftFbApp = false;
    bool leftInstagramApp = false;
    bool leftTwitterApp = false;
};

}  // namespace solvary
