/*
 * Leads the player from a full stop to a power-up, a revive or the end of the game. `OnGameOver`
 * makes one of two offers, and the answer comes back through `onPowerUpDestroyDialogPop`, which
 * starts the chosen power-up or asks whether to give up. Giving up opens the game-over screen, and
 * declining to give up starts the whole flow again. Every step continues from a callback of a
 * screen, so no method here waits for an answer.
 */
#include "game_screen/flow/GameOverFlow.h"

#include "foundation/state/Globals.h"
#include "game_screen/GameUIManager.h"
#include "game_screen/hud/ScoreDisplay.h"
#include "game_screen/hud/StartScreen.h"
#include "game_screen/screens/parts/FreeRevive.h"
#include "platform/Device.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/Quests.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/BoardScreenData.h"
#include "shell/screens/data/DialogData.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

void GameOverFlow::OnGameOver() {
    if (globals().gameSettings.vibrate) device().vibrate(HapticKind::LightImpact);
    ui.startScreen.hide();
    // The costs follow the player's progress, so they are refreshed before either offer opens.
    ui.powerUps.updatePowerUpCosts(globals().userProfile.exp);
    globals().doContinueGameOnRV ? offerPowerUps() : offerMissile();
}

void GameOverFlow::offerMissile() {
    ui.powerUps.powerupArrowCost = globals().gameEconmy.costPUOOM;
    const auto onPop = [this](int powerUpType, int cost) {
        // The screen reports the cost that goes with the choice, and it replaces the one set
        // before the screen opened.
        ui.powerUps.powerupArrowCost = cost;
        onPowerUpDestroyDialogPop(powerUpType);
    };
    screens().pushScreen(ScreenType::OOMPowerupScreen, OOMPowerupScreenData{.onPop = guarded(onPop)});
}

void GameOverFlow::offerPowerUps() {
    // The game-over screen makes the offer of a video itself.
    if (freeRevive::isAvailable()) return showGameOver();
    screens().pushScreen(ScreenType::PowerUpDestroyDialog,
                         PowerUpDestroyDialogData{
                             .maxExp = globals().userProfile.exp,
                             .onPop = guarded([this](int powerUpType) { onPowerUpDestroyDialogPop(powerUpType); }),
                         });
}

void GameOverFlow::onPowerUpDestroyDialogPop(int powerUpType) {
    PowerUpSales& sales = ui.powerUps;
    const auto report = [](const char* event) { Analytics::instance().logAnalyticsEvents(event, true); };
    // Set before the switch, so that it already holds when a sale starts.
    sales.puOnEnd = true;
    switch (powerUpType) {
        case PowerUpTypes::HAMMER: report("OOM_Hammer"); return sales.onBtnPowerUpDestroy();
        case PowerUpTypes::BOMB: report("OOM_Bomb"); return sales.onBtnPowerUpBomb();
        case PowerUpTypes::SWAP: report("OOM_Swap"); return sales.onBtnPowerUpSwap();
        case PowerUpTypes::OOM_BPU: return sales.onBtnPowerUpOOMB();
        // Any other type counts as turning the offer down.
        default: return askToGiveUp();
    }
}

void GameOverFlow::askToGiveUp() {
    // A question that the game over overtook would keep this one from being asked, and the game from ever ending.
    if (screens().isOpen(ScreenType::ChoiceDialogSmallTwoBtns))
        screens().popScreen(ScreenType::ChoiceDialogSmallTwoBtns);
    // One action serves both the YES button and `onPop`, while NO goes back to `OnGameOver` and so
    // makes the offer again.
    const Action giveUp = guarded([this] { showGameOver(); });
    screens().pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
                         ChoiceDialogSmallTwoBtnsData{
                             .title = "ARE YOU SURE?",
                             .message = "This will reset your current game and score to zero.",
                             .buttonTexts = {"YES", "NO"},
                             .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                             .buttonCallbacks = {giveUp, guarded([this] { OnGameOver(); })},
                             .onPop = giveUp,
                         });
}

void GameOverFlow::showGameOver() {
    // The quest data is saved before the screen opens, so it does not depend on how the player
    // leaves that screen.
    Quests::instance().saveDailyQuestData();
    screens().pushScreen(ScreenType::GameOverScreen, GameOverScreenData{
                                                         .playTime = ui.clock.secondsSinceAdBreakCheck(),
                                                         .score = currentScore(),
                                                         .onPop = guarded([this] { onGameOverPop(); }),
                                                     });
}

void GameOverFlow::onGameOverPop() {
    // The missile that follows the game-over screen costs nothing. It takes the same way as a
    // chosen one, so `puOnEnd` is set for it too.
    ui.powerUps.powerupArrowCost = 0;
    onPowerUpDestroyDialogPop(PowerUpTypes::OOM_BPU);
}

}  // namespace solvary
