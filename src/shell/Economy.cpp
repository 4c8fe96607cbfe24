/*
 * Moves diamonds into and out of the profile and keeps prices, milestone rows and the saved game
 * in step with it. The player's economy, old or new, is decided by isOldEconmyUser, and the price
 * table, the head-start divisor and the milestone prices all follow that answer. The price table
 * in the globals must be built before milestones are priced from it. Balance changes are computed
 * by prices::balanceAfter and then stored through ProfileWriter, except in changeBalance and
 * charge, whose callers save. Milestone progress lives in database rows, whose offer count decides
 * whether a block is still celebrated.
 */
#include "shell/Economy.h"

#include <algorithm>
#include <array>

#include "foundation/database/DatabaseManager.h"
#include "foundation/records/Codes.h"
#include "foundation/records/DailyQuestData.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/rules/Prices.h"
#include "shell/rules/StarterBoard.h"

namespace solvary {
namespace {

constexpr int lastOldEconomyVersion = 240;
constexpr int oldEconomyDoubleUpCost = 500;
constexpr int oldEconomyMilestoneReward = 25;
/// From this block on, the block's exponent is added to a configured reward.
constexpr int firstExpWithBonus = 9;

struct PowerUpRecord {
    int type;
    const char* event;
    // Points at the profile's use counter, so one table lookup yields both the event name and the
    // number to increase.
    int UserProfile::*uses;
};

constexpr std::array<PowerUpRecord, 6> powerUpRecords{{
    {PowerUpTypes::HAMMER, "Hammer", &UserProfile::hammer},
    {PowerUpTypes::BOMB, "Bomb", &UserProfile::bomb},
    {PowerUpTypes::DELETE, "Delete", &UserProfile::delete_},
    {PowerUpTypes::SWAP, "Swap", &UserProfile::swap},
    {PowerUpTypes::SHUFFLE, "Shuffle", &UserProfile::shuf},
    {PowerUpTypes::BLOCK_2X, "X2", &UserProfile::x2},
}};

UserProfile& profile() {
    return globals().userProfile;
}

void saveProfile(bool forceUpdate = false) {
    ProfileWriter::instance().updateUserProfile(profile(), forceUpdate);
}

void reportCurrency(const char* event, const std::string& item, int amount) {
    // Before Firebase is initialized the event is dropped and not queued.
    if (globals().isFirebaseInit) Analytics::instance().logEvent(event, {{item, amount}});
}

}  // namespace

bool Economy::isOldEconmyUser() const {
    // Version 240 still counts as old; 241 does not, unless the player is in the named test group.
    return profile().installVersion <= lastOldEconomyVersion || profile().abTestId == "ABTest_android_v242_A";
}

void Economy::buildPriceTable() {
    globals().gameEconmy = prices::table(isOldEconmyUser());
    if (const auto row = database().GetFeaturesConfig(FeaturesTypes::PowerUpCosts)) {
        // The raise is applied to a freshly built table, so building it again does not raise the
        // costs twice.
        prices::raiseCosts(globals().gameEconmy, *row);
    }
}

void Economy::resetGameEconomyDef(int) {
    if (isOldEconmyUser()) prices::resetOldEconomy(globals().gameEconmy);
}

void Economy::setHeadStartCostList(const std::vector<int>& hadStartCostList) {
    const int divisor = isOldEconmyUser() ? 2 : 5;
    // The division works on a new copy of the argument, so a repeated call with the same list
    // gives the same prices. A cost of 500 becomes 250 in the old economy and 100 in the new one.
    auto& costs = globals().gameEconmy.headStartCostList = hadStartCostList;
    for (int& cost : costs) {
        // Entries of 0 or below pass through unchanged. The division drops the remainder, so 7
        // becomes 3 or 1.
        if (cost > 0) cost /= divisor;
    }
}

bool Economy::isPowerupFeatureAvailable(int powerUpType) const {
    switch (powerUpType) {
        case PowerUpTypes::HAMMER: return globals().isHammerPUActive;
        case PowerUpTypes::BOMB: return globals().isBombPUActive;
        case PowerUpTypes::DELETE: return globals().isDeletePUActive;
        case PowerUpTypes::SWAP: return globals().isSwapPUActive;
        case PowerUpTypes::BLOCK_2X: return globals().is2XPUActive;
        // A type without a switch of its own, such as SHUFFLE, counts as available.
        default: return true;
    }
}

void Economy::changeBalance(long long amount) {
    profile().stars = prices::balanceAfter(profile().stars, amount);
}

void Economy::charge(int price) {
    // Widened to long long before the sign changes, so negating even the smallest int cannot
    // overflow.
    changeBalance(-1LL * price);
}

void Economy::giveCurrency(int qty) {
    changeBalance(qty);
    saveProfile();
}

std::optional<RewardDef> Economy::getReward(int type) const {
    const auto row = database().GetFeaturesConfig(FeaturesTypes::RewardDef);
    if (!row) return std::nullopt;
    // A list that does not read reaches the caller.
    std::vector<RewardDef> rewards = listFromJson<RewardDef>(row->tag1);
    // If a type is listed twice, the first entry wins.
    const auto reward = std::ranges::find(rewards, type, &RewardDef::type);
    if (reward == rewards.end()) return std::nullopt;

    // A configured 10 stays 10 at block 8 and becomes 19 at block 9.
    if (profile().exp >= firstExpWithBonus) reward->hints = prices::balanceAfter(reward->hints, profile().exp);
    // Filled in after the bonus, so the text names the amount that is paid.
    reward->msg = prices::withAmount(reward->msg, reward->hints);
    return *reward;
}

std::optional<RewardDef> Economy::giveReward(int type) {
    const auto reward = getReward(type);
    if (!reward) return std::nullopt;
    giveCurrency(reward->hints);
    if (type == RewardTypes::SHARE || type == RewardTypes::VIDEOAD) {
        reportCurrency(StandardEvents::earnVirtualCurrency, type == RewardTypes::SHARE ? "Share" : "Rewarded Video",
                       reward->hints);
    }
    return reward;
}

void Economy::availDailyQuestReward(int rewardQty, int type) {
    // Throws when no profile is stored, so in that case nothing is paid or reported.
    UserProfile stored = database().GetUserProfile().value();
    stored.stars = prices::balanceAfter(stored.stars, rewardQty);
    ProfileWriter::instance().updateUserProfile(stored, false);
    if (type == DailyQuestTypes::All) Analytics::instance().sendAttributionEvent("DailyQuest", {});
}

void Economy::PowerUpUsed(int cost, int powerUpType, bool atGameEnd) {
    const auto record = std::ranges::find(powerUpRecords, powerUpType, &PowerUpRecord::type);
    // A type that is neither in the table nor OOM_BPU is not counted or reported, but its cost is
    // still taken below.
    if (record != powerUpRecords.end()) {
        ++(profile().*record->uses);
        sendPuUsedEvent(record->event, atGameEnd, cost);
    } else if (powerUpType == PowerUpTypes::OOM_BPU) {
        const auto* key = cost > 0 ? "ARROWMISSIL" : "ARROWMISSIL_RV";
        prefs().setInt(key, prefs().getInt(key) + 1);
        sendPuUsedEvent("OOM_BPU", atGameEnd, cost);
    }
    // The one charge that never takes the balance below 0.
    profile().stars = std::max(prices::balanceAfter(profile().stars, -1LL * cost), 0);
    saveProfile();
}

void Economy::sendPuUsedEvent(const std::string& evtName, bool atGameEnd, int cost) {
    reportCurrency(StandardEvents::spendVirtualCurrency, evtName, cost);
    Analytics::instance().sendPlayerEvent(
        evtName, {{"dis", atGameEnd ? "game end" : "game play"}, {"val", std::to_string(cost)}});
}

void Economy::StartUpPowerUpUsed(int cost, int exp) {
    // A free head start ends here, so it also leaves the milestone's offer count alone.
    if (cost <= 0) return;
    charge(cost);
    saveProfile();
    updateMilestoneForFBLogin(exp);
    reportCurrency(StandardEvents::spendVirtualCurrency, "Head Start", cost);
}

void Economy::SecondLastMAXExpDUAvailed(int duCost, bool isAvailed) {
    if (!isAvailed) return;
    charge(duCost);
    ++profile().du;
    saveProfile();
}

std::optional<MilestoneDef> Economy::priced(std::optional<MilestoneDef> row) const {
    if (row) {
        row->duCost = isOldEconmyUser() ? oldEconomyDoubleUpCost : globals().gameEconmy.costDoubleup;
        // Overwrites the reward that getBaseMileStoneDef worked out, so the growing one reaches
        // only those who call that method directly.
        row->reward = isOldEconmyUser() ? oldEconomyMilestoneReward : globals().gameEconmy.rewardBOR;
    }
    return row;
}

std::optional<MilestoneDef> Economy::getMileStoneDef(int exp) const {
    return priced(getBaseMileStoneDef(exp));
}

std::optional<MilestoneDef> Economy::getBaseMileStoneDef(int exp) const {
    constexpr int leastReward = 30;
    constexpr int rewardAboveExp = 20;

    auto row = database().GetMileStoneDefById(exp);
    if (!row || row->offers > 0 || exp > Constants::infinityExp) return std::nullopt;
    // Block 8 would give 28 and is lifted to 30; from block 11 on the sum is larger, as with 35
    // for block 15.
    row->reward = std::max(leastReward, exp + rewardAboveExp);
    return row;
}

std::optional<MilestoneDef> Economy::getSecondLastMAXExpDUDef(int exp) const {
    return priced(database().GetSecondLastMileStoneDefById(exp));
}

int Economy::getNextMileStoneExp(int exp) const {
    const auto row = database().GetNextMileStoneDef(exp);
    return row ? row->blockExp : 0;
}

void Economy::MileStoneOffered(MilestoneDef msd, bool isAvailed) {
    // The first offer pays even when the player declines: a reward of 25 with a multiplier of 2
    // gives 50 if taken and 25 if not. Later offers cost the double-up price and do nothing when
    // declined.
    if (msd.offers == 0) {
        changeBalance(1LL * msd.reward * (isAvailed ? globals().rewardMulti : 1));
    } else if (isAvailed) {
        charge(msd.duCost);
        ++profile().du;
        tryToStore("UnlockNextMileStone", [&] { database().UnlockNextMileStone(msd.blockExp); });
    }
    if (isAvailed) ++msd.availed;
    // Increased only after the branch above, which tells a first offer by a count of 0. The row
    // was passed by value, so the new counts reach the database but not the caller's copy.
    ++msd.offers;
    // A failure of the milestone rows is logged and goes no further: thrown, it would stop the milestone flow before
    // it releases the merge cycle that waits for it, and the board would stand still for the rest of the scene.
    tryToStore("SaveMileStone", [&] { database().SaveMileStone(msd); });
    saveProfile();
}

bool Economy::doShowSecondLastMAXExpDUOffer(MilestoneDef& milestoneDef) {
    // The block's own milestone counts as its first offer, even if it was skipped.
    if (milestoneDef.offers == 0) milestoneDef.offers = 1;
    if (profile().exp != milestoneDef.blockExp + 1) return false;
    // With a limit of 3, a count of 1 allows two more offers, which raise it to 2 and then 3; the
    // next call is refused.
    if (milestoneDef.offers >= globals().secondLastEXPDuOfferLimit) return false;
    ++milestoneDef.offers;
    tryToStore("SaveMileStone", [&] { database().SaveMileStone(milestoneDef); });
    return true;
}

void Economy::updateMilestoneForFBLogin(int exp) {
    if (auto row = database().GetMileStoneDefById(exp)) {
        ++row->offers;
        tryToStore("SaveMileStone", [&] { database().SaveMileStone(*row); });
    }
}

void Economy::generateSaveGame(int newVal) {
    // The locks of the game that is replaced would fall on the new board's blocks.
    clearLockTileData();
    prefs().deleteKey(SavedGame::rescueKey);
    // The board and its highest block are set together before the forced save, so one write
    // carries both.
    profile().savedGame = toJson(starterBoard(newVal, chance()));
    profile().exp = newVal;
    saveProfile(true);
    updateMilestoneForFBLogin(newVal);
}

void Economy::deleteSavedGame() {
    constexpr std::size_t clearedScoreLength = 64;

    clearLockTileData();
    profile().exp = 1;
    log::warn("Deleting Game");
    profile().score.assign(clearedScoreLength, '0');
    profile().savedGame.clear();
    prefs().deleteKey(SavedGame::rescueKey);
    prefs().setInt(UIGlobals::noOfLivesKey, 1);
    // Only the old economy has its video reward set anew here; in the new one the table's entry
    // stays.
    if (isOldEconmyUser()) globals().gameEconmy.rewardRv = prices::videoReward(true);
    saveProfile(true);
}

void Economy::clearLockTileData() {
    for (const auto* key : {LockTileSave::listKey, LockTileSave::firstLockKey, LockTileSave::lastUnlockKey})
        prefs().deleteKey(key);
    // The list in memory goes along with the stored keys, so that neither can bring the old locks
    // back.
    globals().lockTilesList.clear();
}

}  // namespace solvary
