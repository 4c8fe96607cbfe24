#include "game_screen/hud/PowerUpStrip.h"

#include <algorithm>
#include <array>

#include "foundation/kit/Kit.h"
#include "game_screen/flow/PowerUpSales.h"
#include "game_screen/hud/HandlerOf.h"
#include "shell/Economy.h"

namespace solvary {
namespace {

/// Each side of the dock, from the dock outward.
constexpr std::array leftWing{PowerUpTypes::HAMMER, PowerUpTypes::BOMB, PowerUpTypes::BLOCK_2X};
constexpr std::array rightWing{PowerUpTypes::SWAP, PowerUpTypes::DELETE};

constexpr float wingMiddle = 370;
constexpr Vec2 pitch{156, 176};
/// A button and its tag together are centred on the dock.
constexpr float tagLift = 13;
constexpr int buttonsPerRow = 2;
/// Two rows fit beside the dock only at this size.
constexpr float twoRowScale = 0.8f;

/// The side is -1 for the left of the dock and 1 for its right.
void arrangeWing(const std::vector<Node*>& wing, float side, float scale) {
    const int count = static_cast<int>(wing.size());
    const int rows = (count + buttonsPerRow - 1) / buttonsPerRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / buttonsPerRow;
        const int inRow = std::min(buttonsPerRow, count - row * buttonsPerRow);
        const Vec2 offset = Vec2{i % buttonsPerRow - (inRow - 1) / 2.f, (rows - 1) / 2.f - row} * pitch * scale;
        wing[i]->setPosition({side * (wingMiddle + offset.x), offset.y + tagLift * scale});
        wing[i]->setScale(scale);
    }
}

}  // namespace

void PowerUpButton::setPrice(int diamonds) {
    price_ = diamonds;
    setTag(std::to_string(diamonds), true);
}

PowerUpStrip::PowerUpStrip(PowerUpSales& sales) {
    // Darker than the menu, so that the pictures stand out.
    constexpr Color ink = lerp(kit::palette::blue, kit::palette::ink, 0.42f);
    const auto addButton = [&](int powerUp, Sprite icon, Handler handler) {
        buttons[powerUp] = &add<PowerUpButton>(std::move(handler), std::move(icon), ink);
        buttons[powerUp]->setActive(false);
    };
    addButton(PowerUpTypes::BOMB, "icons/bomb", HANDLER_OF(sales, onBtnPowerUpBomb));
    addButton(PowerUpTypes::SWAP, "icons/swap", HANDLER_OF(sales, onBtnPowerUpSwap));
    addButton(PowerUpTypes::BLOCK_2X, "icons/x2", HANDLER_OF(sales, onBtnPowerUp2x));
    addButton(PowerUpTypes::DELETE, "icons/discard", HANDLER_OF(sales, onBtnPowerUpDelete));
    // Last, so that its demonstration passes over the others.
    addButton(PowerUpTypes::HAMMER, "icons/hammer", HANDLER_OF(sales, onBtnPowerUpDestroy));
}

void PowerUpStrip::fadeInAvailable() {
    constexpr float fadeSeconds = 0.4f;
    for (const auto& [powerUp, button] : buttons) {
        // Discarding goes by the shuffle's switch, so it is always on offer.
        const int feature = powerUp == PowerUpTypes::DELETE ? PowerUpTypes::SHUFFLE : powerUp;
        if (Economy::instance().isPowerupFeatureAvailable(feature)) button->fadeIn(fadeSeconds);
    }
    arrange();
}

void PowerUpStrip::fadeIn(int powerUp, float duration) {
    button(powerUp).fadeIn(duration);
    arrange();
}

std::vector<Node*> PowerUpStrip::shownOf(std::span<const int> wing) {
    std::vector<Node*> shown;
    for (const int powerUp : wing) {
        if (button(powerUp).isActive()) shown.push_back(&button(powerUp));
    }
    return shown;
}

void PowerUpStrip::arrange() {
    const auto left = shownOf(leftWing);
    const float scale = std::ssize(left) > buttonsPerRow ? twoRowScale : 1;
    arrangeWing(left, -1, scale);
    arrangeWing(shownOf(rightWing), 1, scale);
}

}  // namespace solvary
