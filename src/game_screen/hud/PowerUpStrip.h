#pragma once

#include <map>
#include <span>

#include "foundation/records/Codes.h"
#include "game_screen/hud/TaggedButton.h"

namespace solvary {

class PowerUpSales;

class PowerUpButton : public TaggedButton {
public:
    using TaggedButton::TaggedButton;

    int price() const { return price_; }
    void setPrice(int diamonds);

private:
    int price_ = 0;
};

/// The power-ups, on both sides of the dock. They stay hidden until a game begins.
class PowerUpStrip : public Node {
public:
    explicit PowerUpStrip(PowerUpSales& sales);

    /// By its code in `PowerUpTypes`.
    PowerUpButton& button(int powerUp) { return *buttons.at(powerUp); }
    void fadeInAvailable();
    void enablePowerUpDestroyBtn(float duration) { fadeIn(PowerUpTypes::HAMMER, duration); }
    void enablePowerUpSwapBtn(float duration) { fadeIn(PowerUpTypes::SWAP, duration); }

private:
    void fadeIn(int powerUp, float duration);
    std::vector<Node*> shownOf(std::span<const int> wing);
    void arrange();

    std::map<int, PowerUpButton*> buttons;
};

}  // namespace solvary
