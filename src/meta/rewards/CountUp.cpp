/*
 * Turns an amount into a whole-number step and a ceiling, then moves the label one step per call:
 * 50 diamonds give steps of 7, so seven calls show 49.
 */
#include "meta/rewards/CountUp.h"

#include <algorithm>
#include <string>

#include "foundation/state/Globals.h"

namespace solvary {
namespace {

constexpr int maxIncreamnetLoop = 7;

}  // namespace

CountUp::CountUp(Ref<Label> label, int amount)
    : label(std::move(label)),
      userCoins(globals().userProfile.stars),
      coinIncreament(amount / maxIncreamnetLoop),
      finalCoins(userCoins + amount) {}

void CountUp::updateCoins() {
    userCoins = std::min(userCoins + coinIncreament, finalCoins);
    if (label) label->setText(std::to_string(userCoins));
}

}  // namespace solvary
