/*
 * Builds three buttons in a dialog's column and switches between two sets of them; the video
 * button's own active state is the record of which set is on show.
 */
#include "game_screen/screens/parts/ClaimButtons.h"

namespace solvary {

ClaimButtons::ClaimButtons(kit::Dialog& panel, Handler watch, Handler claim)
    : videoBtn(&kit::videoButton(panel, "", std::move(watch))),
      claimBtn(&kit::button(panel, "Claim", claim)),
      thanksBtn(&kit::linkButton(panel, "No Thanks", claim)) {}

void ClaimButtons::offerVideo(bool offered) {
    videoBtn->setActive(offered);
    thanksBtn->setActive(offered);
    claimBtn->setActive(!offered);
}

}  // namespace solvary
