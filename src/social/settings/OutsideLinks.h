#pragma once

#include <string>

#include "shell/dialogs/Notification2.h"

namespace solvary {

/// Opens pages and apps outside the game, a moment after the press. It says so when an address has not been set.
class OutsideLinks : public Node {
public:
    OutsideLinks();

    void open(const std::string& url);
    void mailSupport();
    /// Each tries the network's own app first, and opens the web page if the game is still in front a second later.
    void OpenFacebookPage();
    void OpenInstagramPage();
    void OpenTwitterPage();

    void onPause(bool paused) override;

private:
    void openSocialPage(const std::string& appLink, const std::string& webPage);

    Notification2* notice;
    Owner webFallback;
};

}  // namespace solvary
