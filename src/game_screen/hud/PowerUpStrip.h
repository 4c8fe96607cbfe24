#pragma once

#include <map>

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

/// The row of power-ups above the banner. They stay hidden until a game begins.
class PowerUpStrip : public Node {
public:
    static constexpr float height = 190;

    explicit PowerUpStrip(PowerUpSales& sales);

    /// By its code in `PowerUpTypes`.
    PowerUpButton& button(int powerUp) { return *buttons.at(powerUp); }
    void fadeInAvailable();

private:
    std::map<int, PowerUpButton*> buttons;
};

}  // namespace solvary
