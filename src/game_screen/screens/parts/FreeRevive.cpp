/*
 * Keeps the number of lives used in the preferences, where asking and using up are separate steps:
 * isAvailable changes nothing, and useUp does not check the limit.
 */
#include "game_screen/screens/parts/FreeRevive.h"

#include "foundation/state/UIGlobals.h"
#include "platform/Preferences.h"
#include "shell/ports/Adverts.h"

namespace solvary::freeRevive {
namespace {

int livesUsed() {
    // A missing key counts as 1, the life the game began with. With a limit of 2, 1 < 2 allows a
    // revive; useUp then stores 2, and 2 < 2 refuses the next.
    return prefs().getInt(UIGlobals::noOfLivesKey, 1);
}

}  // namespace

bool isAvailable() {
    return livesUsed() < UIGlobals::maxLife && Adverts::instance().isRewardedVideoAvailable();
}

void useUp() {
    prefs().setInt(UIGlobals::noOfLivesKey, livesUsed() + 1);
}

}  // namespace solvary::freeRevive
