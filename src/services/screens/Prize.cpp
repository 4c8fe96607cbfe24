/*
 * Draws a halo, the diamonds and their number, all scaled from the one height: 360 gives a halo of
 * 450 and a number 100.8 high.
 */
#include "services/screens/Prize.h"

namespace solvary {

Prize::Prize(float height) {
    setSize({kit::space::dialog, height});
    const Vec2 centre{0, height * 0.12f};
    kit::halo(*this, height * 1.25f, centre);
    kit::icon(*this, "icons/diamonds", height * 0.66f, centre);
    amount = &kit::label(
        *this, "", kit::type::display.sized(height * 0.28f).colored(kit::palette::gold).outlined(kit::palette::ink),
        {0, -height * 0.34f});
}

void Prize::setAmount(int diamonds) {
    // The plus is added whatever the sign, so callers should pass no negative number.
    amount->setText("+" + std::to_string(diamonds));
}

}  // namespace solvary
