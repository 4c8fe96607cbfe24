#pragma once

#include <functional>
#include <string>

#include "platform/Owner.h"

namespace solvary {

class Label;

/// The ways to more diamonds, which several screens offer.
namespace diamonds {

/// Writes the player's balance into the label as a plain number.
void showBalance(Label& label);

void openShop(Action onPop);
void showVideo(std::string placement, std::function<void(bool isGiveReward)> onPop);
/// Pays for a watched video and says so in a dialog.
void grantVideoReward(Action onDialogClosed);

}  // namespace diamonds
}  // namespace solvary
