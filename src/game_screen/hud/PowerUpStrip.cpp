#include "game_screen/hud/PowerUpStrip.h"

#include "foundation/kit/Kit.h"
#include "game_screen/flow/PowerUpSales.h"
#include "game_screen/hud/HandlerOf.h"
#include "shell/Economy.h"

namespace solvary {

void PowerUpButton::setPrice(int diamonds) {
    price_ = diamonds;
    setTag(std::to_string(diamonds), true);
}

PowerUpStrip::PowerUpStrip(PowerUpSales& sales) {
    // Darker than the menu, so that the pictures stand out.
    constexpr Color ink = lerp(kit::palette::blue, kit::palette::ink, 0.42f);
    auto& row = kit::row(*this, 52);
    row.setY(18);
    const auto addButton = [&](int powerUp, Sprite icon, Handler handler) {
        buttons[powerUp] = &row.add<PowerUpButton>(std::move(handler), std::move(icon), ink);
        buttons[powerUp]->setActive(false);
    };
    addButton(PowerUpTypes::HAMMER, "icons/hammer", HANDLER_OF(sales, onBtnPowerUpDestroy));
    addButton(PowerUpTypes::BOMB, "icons/bomb", HANDLER_OF(sales, onBtnPowerUpBomb));
    addButton(PowerUpTypes::SWAP, "icons/swap", HANDLER_OF(sales, onBtnPowerUpSwap));
    addButton(PowerUpTypes::BLOCK_2X, "icons/x2", HANDLER_OF(sales, onBtnPowerUp2x));
    addButton(PowerUpTypes::DELETE, "icons/discard", HANDLER_OF(sales, onBtnPowerUpDelete));
}

void PowerUpStrip::fadeInAvailable() {
    constexpr float fadeSeconds = 0.4f;
    for (const auto& [powerUp, button] : buttons) {
        // Discarding goes by the shuffle's switch, so it is always on offer.
        const int feature = powerUp == PowerUpTypes::DELETE ? PowerUpTypes::SHUFFLE : powerUp;
        if (Economy::instance().isPowerupFeatureAvailable(feature)) button->fadeIn(fadeSeconds);
    }
}

}  // namespace solvary
