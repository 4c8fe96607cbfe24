/*
 * Deletes the save before the scene is reloaded, so the new scene doesn't find the old game, and
 * reports the HUD's play time only if there is a HUD.
 */
#include "shell/pause/GameReset.h"

#include "foundation/state/Globals.h"
#include "platform/engine/Stage.h"
#include "shell/Economy.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"

namespace solvary {

void resetGame(int playTime) {
    globals().blockInterstitialAds = false;
    Economy::instance().deleteSavedGame();
    if (const auto* hud = GameHud::find()) Analytics::instance().savePlayTime(hud->playTimeCounter);
    Analytics::instance().GameOver(playTime, true);
    stage().reloadScene();
}

}  // namespace solvary
