/*
 * Offers a way on when the board is out of moves and reports the choice as a power-up type with
 * its price. onOpen reads the cost and decides whether the free video is on offer, which sets the
 * wording and the visible buttons. Paying, watching the video and declining end in pop, while the
 * shop and the diamond video leave the offer open and refresh the balance through onScreenPop.
 */
#include "game_screen/screens/OOMPowerupScreen.h"

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "game_screen/screens/parts/FreeRevive.h"
#include "game_screen/screens/parts/Showcase.h"
#include "game_screen/screens/parts/ViewSolutionManager.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/SoundController.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"

namespace solvary {

void OOMPowerupScreen::build() {
    auto& panel = ViewSolutionManager::dialog(*this, "OUT OF MOVES", HANDLER(OnBtnBack));
    panel.setGap(kit::space::s);
    userDia = &panel.add<kit::DiamondCounter>(HANDLER(onBtnShopClick));

    auto& showcase = panel.add<Showcase>(320, Showcase::coolLight);
    showcase.lightUp();
    Image& missile = kit::icon(showcase.window(), "icons/missile", 240, {-8, -8});
    // Drifts from (-8, -8) to (8, 8) and back, 0.9 seconds each way.
    tween::move(missile, {8, 8}, 0.9f).ease(Ease::InOutSine).pingPong();

    msgText = &kit::message(panel, "", kit::type::heading.sized(56));
    kit::area(panel, 0);  // A second gap, between the words and the button.
    btnPowerup = &kit::priceButton(panel, "icons/missile", HANDLER(onBtnPowerupClick));
    lblOr = &kit::message(panel, "OR", kit::type::caption);
    btnRv = &kit::videoButton(panel, "FREE", HANDLER(onBtnReviveRVClick));
}

void OOMPowerupScreen::onOpen() {
    sounds().playOMMSfx();
    diamonds::showBalance(userDia->label());
    cost = globals().gameEconmy.costPUOOM;
    btnPowerup->setPrice(cost);

    // Asked before useUp and kept, since the texts and buttons below depend on the answer from
    // before the offer was spent.
    const bool offersRevive = freeRevive::isAvailable();
    // The offer counts even when it is declined: one per game.
    if (offersRevive) freeRevive::useUp();
    msgText->setText(offersRevive ? "Continue?" : "Continue?\nUse Missile to remove blocks");
    lblOr->setActive(offersRevive);
    btnRv->setActive(offersRevive);

    Analytics::instance().logAnalyticsEvents("OOM", true);
}

void OOMPowerupScreen::OnBtnBack() {
    playClick();
    // The cost is passed along even on a refusal, so the type alone tells the opener that nothing
    // was bought.
    pop(PowerUpTypes::Non, cost);
}

void OOMPowerupScreen::onBtnPowerupClick() {
    playClick();
    // A balance equal to the cost is enough. With less, the shop opens and the offer waits beneath
    // it; nothing is deducted here.
    if (globals().userProfile.stars < cost) return onBtnShopClick();
    pop(PowerUpTypes::OOM_BPU, cost);
}

void OOMPowerupScreen::onBtnShopClick() {
    playClick();
    diamonds::openShop(opening.guarded([this] { onScreenPop(); }));
}

void OOMPowerupScreen::onBtnReviveRVClick() {
    // The same power-up as the paid one, but at price 0, because the video has paid for it.
    showVideo([this] { pop(PowerUpTypes::OOM_BPU, 0); });
}

void OOMPowerupScreen::onBtnVideoAdClick() {
    showVideo([this] {
        // The result may be empty, in which case no dialog appears and the balance is not
        // refreshed.
        if (const auto reward = Economy::instance().giveReward(RewardTypes::VIDEOAD))
            showInfo("REWARD", reward->msg, opening.guarded([this] { onScreenPop(); }));
    });
}

void OOMPowerupScreen::showVideo(Action onReward) {
    playClick();
    // onReward is captured by value because the video ends after this method has returned. It runs
    // on a granted reward; otherwise the offer stays as it was.
    const auto onPop = opening.guarded([onReward](bool giveReward) {
        if (giveReward) onReward();
    });
    diamonds::showVideo(AdPlacements::OnGameOverPU, onPop);
}

void OOMPowerupScreen::onScreenPop() {
    diamonds::showBalance(userDia->label());
    if (GameHud* hud = GameHud::find()) hud->initUserProgress();
}

void OOMPowerupScreen::pop(int type, int price) {
    finish(type, price);
}

}  // namespace solvary
