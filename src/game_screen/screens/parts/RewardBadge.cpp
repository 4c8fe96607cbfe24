/*
 * Shows an amount beside a shining diamond, and keeps the number apart from its label so that a
 * multiplied amount can count before it is seen.
 */
#include "game_screen/screens/parts/RewardBadge.h"

#include <string>

namespace solvary {

RewardBadge::RewardBadge() {
    setSize({380, 116});
    kit::well(*this, {}, size());
    shining_ = &add<DiamondsShining>(230);
    shining_->setX(-120);
    shining_->startToShine();
    // A child of the shine, so the two move together.
    diamond_ = &kit::icon(*shining_, "icons/diamond", 116);
    label_ = &kit::label(*this, "", kit::type::title.colored(kit::palette::cyan), {52, 2}, {210, 96});
}

void RewardBadge::setAmount(int diamonds) {
    amount_ = diamonds;
    label_->setText("+" + std::to_string(diamonds));
}

void RewardBadge::multiply(int multiplier) {
    constexpr float delay = 0.2f, seconds = 0.3f;
    amount_ *= multiplier;
    tween::scale(*this, 1.3f, seconds).delay(delay).pingPong(1);
    tween::fade(*label_, 0.1f, seconds).delay(delay).pingPong(1);
    // Falls at 0.5 seconds, when the badge is largest and the label faintest, which hides the
    // change of text. With 25 times 4, amount() is 100 at once while the label says +25 until
    // then. The amount is read when this runs, so a later change is not overwritten.
    tween::after(*this, delay + seconds, [this] { setAmount(amount_); });
}

}  // namespace solvary
