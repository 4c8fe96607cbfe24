#pragma once

#include <string>
#include <string_view>

#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/GameEconmy.h"

namespace solvary::prices {

/// The built-in prices and rewards of one of the two economies.
GameEconmy table(bool oldEconomy);
/// Puts back the old economy's power-up costs, and its rewards for a video and for allowing notifications.
void resetOldEconomy(GameEconmy& table);
RewardDef videoReward(bool oldEconomy);
/// Remote configuration may raise a cost but never lower it.
void raiseCosts(GameEconmy& table, const FeaturesConfig& powerUpCosts);

/// The message with the amount that it names, the one after its first "+", replaced by the true one.
std::string withAmount(std::string_view message, int amount);
/// The sum as it stands, below 0 too (-50 and 20 make -30); it only never wraps round past the ends of an int.
int balanceAfter(int balance, long long change);

}  // namespace solvary::prices
