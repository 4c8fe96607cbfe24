#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/MilestoneDef.h"
#include "foundation/records/RewardDef.h"
#include "platform/Singleton.h"

namespace solvary {

/// Prices, grants and charges in diamonds, the milestone offers, and making and deleting the saved game.
/// Whatever changes the profile also stores it. Only a power-up's charge stops the balance at 0; no sum wraps round.
class Economy : public Singleton<Economy> {
public:
    // Prices.
    /// Early installs keep the larger numbers that they began with.
    bool isOldEconmyUser() const;
    /// Builds `Globals::gameEconmy` afresh, with the costs that the remote price row raises.
    void buildPriceTable();
    void resetGameEconomyDef(int maxExp = 0);
    /// Scales the head-start prices to the player's economy and puts them into the price table.
    void setHeadStartCostList(const std::vector<int>& hadStartCostList);
    bool isPowerupFeatureAvailable(int powerUpType) const;

    // Grants.
    void giveCurrency(int qty);
    /// The configured reward of one of `RewardTypes`, with its level bonus. Throws when the list is malformed.
    std::optional<RewardDef> getReward(int type) const;
    std::optional<RewardDef> giveReward(int type);
    void availDailyQuestReward(int rewardQty, int type);

    // Charges.
    void PowerUpUsed(int cost, int powerUpType, bool atGameEnd);
    void StartUpPowerUpUsed(int cost, int exp);
    void SecondLastMAXExpDUAvailed(int duCost, bool isAvailed);
    /// Changes the balance without storing the profile, for callers that save later.
    void changeBalance(long long amount);
    /// Takes a price without a floor, also without storing the profile.
    void charge(int price);

    // Milestones.
    /// The milestone of that block if it was never offered, priced for the player's economy.
    std::optional<MilestoneDef> getMileStoneDef(int exp) const;
    /// The same before pricing, with a reward that grows with the block.
    std::optional<MilestoneDef> getBaseMileStoneDef(int exp) const;
    /// The row of that block whatever its state, priced likewise.
    std::optional<MilestoneDef> getSecondLastMAXExpDUDef(int exp) const;
    /// 0 when there is none.
    int getNextMileStoneExp(int exp) const;
    void MileStoneOffered(MilestoneDef msd, bool isAvailed);
    /// Counts the offer when it answers true.
    bool doShowSecondLastMAXExpDUOffer(MilestoneDef& milestoneDef);
    /// Counts an offer, so that a block which the player did not make is not celebrated.
    void updateMilestoneForFBLogin(int exp);

    // The saved game.
    /// Replaces the saved game by a fresh board whose highest block is `newVal`.
    void generateSaveGame(int newVal);
    void deleteSavedGame();
    void clearLockTileData();

private:
    void sendPuUsedEvent(const std::string& evtName, bool atGameEnd, int cost);
    std::optional<MilestoneDef> priced(std::optional<MilestoneDef> row) const;
};

}  // namespace solvary
