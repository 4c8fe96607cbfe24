#pragma once

#include <string>

#include "foundation/kit/Kit.h"

namespace solvary {

/// Two buttons under a dialog that share a link to a new block: on Facebook, or through the share sheet.
class BlockShareButtons : public kit::Stack {
public:
    /// Add it to the dialog's frame. `gameTitle` is what the shared text calls the game. A tapped button rests for
    /// a moment: out of sight if `hideWhileResting`, else in sight but deaf.
    explicit BlockShareButtons(std::string gameTitle, bool hideWhileResting = false);

    void setBlock(int exp);
    /// Both buttons a little to the right, their pictures not yet grown.
    void initAnim();
    /// Grows each button's picture after its delay.
    void growPictures(float shareDelay, float fbDelay);
    /// Slides both buttons to their place.
    void slideIn(float delay);

private:
    void onBtnFBShareClick();
    void fbShare();
    void onBtnShareClick();
    /// Empty while no web host is set.
    std::string link(std::string_view scheme, std::string_view channel) const;

    void rest(Button& button) const;

    std::string gameTitle;
    bool hideWhileResting;
    std::string shareNewBlockValue;
    kit::ExButton* btnFBShare;
    kit::ExButton* btnShare;
};

}  // namespace solvary
