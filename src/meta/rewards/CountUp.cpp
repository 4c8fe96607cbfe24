#include "meta/rewards/CountUp.h"

#include <algorithm>

#include "foundation/state/Globals.h"
#include "platform/Text.h"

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
    if (label) label->setText(text::grouped(userCoins));
}

}  // namespace solvary
