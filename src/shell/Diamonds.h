#pragma once

#include <functional>
#include <string>

#include "platform/Owner.h"

namespace solvary {

class Label;

/// What many screens do alike: show the balance, and offer the ways to more diamonds.
namespace diamonds {

/// Writes the player's balance into the label as a plain integer; the head-up display and the shop group theirs.
void showBalance(Label& label);

/// Opens the screen that flies diamonds into the scene's counter; it grants nothing. It counts up from the balance, so
/// call it before granting. In a scene without a counter they fly to the top left, and `spareCounter` counts them.
void showCollection(int amount, Label& spareCounter, Action onEnd);
/// The same, into the game's counter in the game scene; elsewhere to the top left, counted by `spareCounter`.
void showCollectionInGame(int amount, Label& spareCounter, Action onEnd);

void openShop(Action onPop);

/// A video is loaded and the device is online.
bool isVideoOnOffer();
/// Runs the action whenever a video has loaded or expired, while the owner lives.
void onVideoChange(const Owner& owner, const Action& action);
void showVideo(std::string placement, std::function<void(bool isGiveReward)> onPop);
/// Pays for a watched video and says so in a dialog.
void grantVideoReward(Action onDialogClosed);

}  // namespace diamonds
}  // namespace solvary
