/*
 * Builds the out-of-moves dialog and turns the player's press into a power-up type for whoever
 * opened it. build makes the widgets, onOpen fills in prices and availability, and refresh redraws
 * what depends on the diamond balance and on a video being ready. The offer buttons meet in
 * choose, which either answers through pop or sends a player who is short of diamonds to the shop.
 * The shop and a rewarded video both lead back to onScreenPop.
 */
#include "board/powerups/PowerUpDestroyDialog.h"

#include "board/ports/BoardEffects.h"
#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "platform/Preferences.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {
namespace {

constexpr const char* seenKey = "HandOnPowerUpDialog";
constexpr float seenAfterSeconds = 0.5f;
constexpr int powerupShuffleCost = 150;
constexpr float fadeInDelay = 0.06f;
constexpr float springPeriod = 0.35f;

// The default covers the bomb and also any type without a case of its own, so a new offer shows
// the bomb's price until it gets one. The shuffle's price is fixed here and does not come from the
// economy settings.
int priceOf(int powerUpType) {
    const GameEconmy& prices = globals().gameEconmy;
    switch (powerUpType) {
        case PowerUpTypes::HAMMER: return prices.costPUHammer;
        case PowerUpTypes::SWAP: return prices.costPUSwap;
        case PowerUpTypes::SHUFFLE: return powerupShuffleCost;
        default: return prices.costPUBomb;
    }
}

void hideHand() {
    if (auto* effects = BoardEffects::find()) effects->hideHand();
}

}  // namespace

void PowerUpDestroyDialog::build() {
    panel = &kit::dialog(*this, "OUT OF MOVES", HANDLER(OnBtnBack));
    auto& top = kit::row(*panel);
    userDiaText = &top.add<kit::DiamondCounter>(HANDLER(onBtnShopOpen));
    kit::iconButton(top, "icons/help", HANDLER(onBtnHelpClick));
    kit::message(*panel, "Use a power-up to keep playing!");
    // Pairing each type with its button lets onOpen set price and availability in one loop.
    offers = {{PowerUpTypes::HAMMER, &kit::priceButton(*panel, "icons/hammer", HANDLER(onBtnPowerupDestroy))},
              {PowerUpTypes::SWAP, &kit::priceButton(*panel, "icons/swap", HANDLER(onBtnPowerupSwap))},
              {PowerUpTypes::BOMB, &kit::priceButton(*panel, "icons/bomb", HANDLER(onBtnPowerupBomb))}};
    videoBtn = &kit::videoButton(*panel, "", HANDLER(onBtnVideoAdClick));
    videoBtn->setTrailingIcon("icons/diamond");
}

void PowerUpDestroyDialog::onOpen() {
    sounds().playOMMSfx();
    for (const auto& [powerUpType, button] : offers) {
        button->setActive(Economy::instance().isPowerupFeatureAvailable(powerUpType));
        button->setText(std::to_string(priceOf(powerUpType)));
    }
    videoBtn->setText("+" + std::to_string(globals().gameEconmy.rewardRv.hints));
    refresh();
    checkAndSetWinterLayout(*panel);
    entrance::unfold(*this, *panel, fadeInDelay, springPeriod);
    tween::after(opening, seenAfterSeconds, [] { prefs().setInt(seenKey, Status::YES); });
}

void PowerUpDestroyDialog::refresh() {
    userDiaText->label().setText(std::to_string(globals().userProfile.stars));
    videoBtn->setActive(Adverts::instance().isRewardedVideoAvailable());
}

// The balance may have changed by now, so both the dialog's counter and the one behind it are
// brought up to date.
void PowerUpDestroyDialog::onScreenPop() {
    refresh();
    if (auto* hud = GameHud::find()) hud->initUserProgress();
}

void PowerUpDestroyDialog::onBtnPowerupDestroy() {
    choose(PowerUpTypes::HAMMER);
}

void PowerUpDestroyDialog::onBtnPowerupSwap() {
    choose(PowerUpTypes::SWAP);
}

void PowerUpDestroyDialog::onBtnPowerupShuffle() {
    choose(PowerUpTypes::SHUFFLE);
}

void PowerUpDestroyDialog::onBtnPowerupBomb() {
    choose(PowerUpTypes::BOMB);
}

// A balance equal to the price is enough: for the shuffle at 150, 149 stars open the shop and 150
// answer with the type. The shop branch does not pop, so the dialog can still take a choice
// afterwards.
void PowerUpDestroyDialog::choose(int powerUpType) {
    hideHand();
    if (globals().userProfile.stars < priceOf(powerUpType)) return onBtnShopOpen();
    pop(powerUpType);
}

void PowerUpDestroyDialog::onBtnShopOpen() {
    playClick();
    diamonds::openShop(guarded([this] { onScreenPop(); }));
}

void PowerUpDestroyDialog::onBtnVideoAdClick() {
    playClick();
    diamonds::showVideo(AdPlacements::OnGameOverPU, guarded([this](bool rewarded) { onVideoAdPop(rewarded); }));
}

// Without a reward the balance is unchanged, so there is nothing to refresh.
void PowerUpDestroyDialog::onVideoAdPop(bool isGiveReward) {
    if (isGiveReward) diamonds::grantVideoReward(guarded([this] { onScreenPop(); }));
}

void PowerUpDestroyDialog::onBtnHelpClick() {
    playClick();
    screens().pushScreen(ScreenType::PowerupsHelpScreen, PowerupsHelpScreenData{});
}

void PowerUpDestroyDialog::OnBtnBack() {
    playClick();
    hideHand();
    // Non is still an answer: it tells the listener that the player declined.
    pop(PowerUpTypes::Non);
}

void PowerUpDestroyDialog::pop(int powerUpType) {
    raiseOnPop(powerUpType);
    close();
}

}  // namespace solvary
