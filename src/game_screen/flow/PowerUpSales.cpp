/*
 * A tap on a power-up button ends in offer, which opens the shop, or starts the power-up on the
 * board without taking payment. The diamonds go in a later, separate call to charge. Both ask
 * priceOf, so the check and the charge read the price from the same place. updatePowerUpCosts has
 * to run before the first sale, because a button's price is 0 until it is set.
 */
#include "game_screen/flow/PowerUpSales.h"

#include <algorithm>
#include <array>

#include "board/GameCore.h"
#include "foundation/records/DailyQuestData.h"
#include "foundation/state/Globals.h"
#include "game_screen/GameUIManager.h"
#include "game_screen/hud/PowerUpStrip.h"
#include "game_screen/hud/VideoRewardButton.h"
#include "shell/Economy.h"
#include "shell/SoundController.h"
#include "shell/ports/Quests.h"

namespace solvary {
namespace {

struct Product {
    int code;
    int GameEconmy::*price;
    void (PowerUps::*start)();
};

/// What has a button. The missile has none, and its price comes from the offer.
constexpr std::array products{
    Product{PowerUpTypes::HAMMER, &GameEconmy::costPUHammer, &PowerUps::onPowerUpDestroyClick},
    Product{PowerUpTypes::SWAP, &GameEconmy::costPUSwap, &PowerUps::onPowerUpSwapClick},
    Product{PowerUpTypes::BOMB, &GameEconmy::costPUBomb, &PowerUps::onPowerUpBombClick},
    Product{PowerUpTypes::BLOCK_2X, &GameEconmy::costPU2x, &PowerUps::onPowerUpBlock2xClick},
    Product{PowerUpTypes::DELETE, &GameEconmy::costPUDelete, &PowerUps::onPowerUpDeleteClick},
};

// The code must be in the table, as the search result is dereferenced directly. The missile is
// not, so offer branches it off before coming here.
const Product& productOf(int code) {
    return *std::ranges::find(products, code, &Product::code);
}

}  // namespace

void PowerUpSales::updatePowerUpCosts(int maxExp) {
    Economy::instance().resetGameEconomyDef(maxExp);
    const GameEconmy& economy = globals().gameEconmy;
    ui.hud.videoAdBtn.setReward(economy.rewardRv.hints);
    for (const Product& product : products) ui.hud.powerUpStrip.button(product.code).setPrice(economy.*product.price);
}

int PowerUpSales::priceOf(int powerUp) const {
    // The player pays what the button shows, even if the price table has changed since.
    return powerUp == PowerUpTypes::OOM_BPU ? powerupArrowCost : ui.hud.powerUpStrip.button(powerUp).price();
}

void PowerUpSales::offer(int powerUp) {
    if (ui.milestones.isCelebrating()) return;
    ui.savePlayerProgress(false);
    // Having exactly the price is enough: 50 stars against a price of 50 start the power-up.
    if (globals().userProfile.stars < priceOf(powerUp)) {
        sounds().playClickEffects();
        ui.navigation.showShop();
    } else if (powerUp == PowerUpTypes::OOM_BPU) {
        ui.core.powerUps.onPowerUpOOMBClick();
    } else {
        sounds().playPowerupClickSfx();
        (ui.core.powerUps.*productOf(powerUp).start)();
    }
}

void PowerUpSales::charge(int powerUp) {
    // The missile does not count towards the daily quest.
    if (powerUp != PowerUpTypes::OOM_BPU) Quests::instance().updateDailyQuestData(DailyQuestTypes::powerups, 1);
    // The exchange clears puOnEnd as it is read, so the flag marks one charge and not the ones
    // after it.
    Economy::instance().PowerUpUsed(priceOf(powerUp), powerUp, std::exchange(puOnEnd, false));
    ui.initUserProgress();
}

}  // namespace solvary
