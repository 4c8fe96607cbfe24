#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace solvary {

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
    void openSocialPage(const std::string& appLink, const std::string& webPage);

    Owner webFallback;
};

}  // namespace solvary
