#pragma once

#include <string>

#include "foundation/kit/Kit.h"

namespace solvary {

/// Two buttons under a dialog that share a link to a new block: on Facebook, or through the share sheet.
class BlockShareButtons : public kit::Stack {
public:
    /// Add it to the dialog's frame. `gameTitle` is what the shared text calls the game.
    explicit BlockShareButtons(std::string gameTitle);

    void setBlock(int exp);
    void slideIn(float delay);

private:
    void onBtnFBShareClick();
    void fbShare();
    void onBtnShareClick();
    /// Empty while no web host is set.
    std::string link(std::string_view scheme, std::string_view channel) const;

    std::string gameTitle;
    std::string shareNewBlockValue;
    Button* btnFBShare;
    Button* btnShare;
};

}  // namespace solvary
