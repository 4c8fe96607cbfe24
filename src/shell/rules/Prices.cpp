/*
 * Builds the prices and rewards of either economy, raises costs by remote values and corrects
 * amounts in messages. `table` starts from the record's defaults, fills in the rewards and lets
 * `resetOldEconomy` overwrite the costs for the old economy. Calling `resetOldEconomy` after
 * `raiseCosts` undoes the raises, except that of `costDoubleup`.
 */
#include "shell/rules/Prices.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/Text.h"

namespace solvary::prices {
namespace {

constexpr std::array newDailyRewards{10, 15, 20, 25, 30};
constexpr std::array oldDailyRewards{50, 75, 100, 125, 150};
constexpr std::string_view digits = "0123456789";

// The amount stands straight after the plus, where `withAmount` looks for it.
RewardDef reward(int type, int amount) {
    return {type, amount, "Congratulations!\n+" + std::to_string(amount) + " Diamonds Rewarded!"};
}

/// Replaces the numbers of a text that equal the one at `at`, but not longer numbers that contain it.
std::string replaceNumber(std::string_view message, std::size_t at, const std::string& replacement) {
    // Gives the run of digits at `start`, empty if there is none. When the digits reach the end of
    // the text, the count is larger than what is left and `substr` stops at the end.
    const auto numberAt = [&](std::size_t start) {
        return message.substr(start, message.find_first_not_of(digits, start) - start);
    };
    std::string result;
    for (std::size_t i = 0; i < message.size();) {
        const auto number = numberAt(i);
        if (number.empty()) {
            result += message[i++];
        } else {
            // Whole runs are compared: replacing 50 by 20 turns "+50 of 150" into "+20 of 150".
            result += number == numberAt(at) ? std::string_view(replacement) : number;
            i += number.size();
        }
    }
    return result;
}

}  // namespace

GameEconmy table(bool oldEconomy) {
    GameEconmy result;
    result.rewardRv = videoReward(oldEconomy);
    result.rewardShare = reward(RewardTypes::SHARE, oldEconomy ? 250 : 50);
    int day = 0;
    for (const int amount : oldEconomy ? oldDailyRewards : newDailyRewards) {
        // `id` counts from 0 and `itemOrder` from 1, so the new economy's first gift has id 0,
        // order 1 and quantity 10.
        result.dailyRewards.push_back({.id = day, .itemQty = amount, .itemOrder = day + 1});
        ++day;
    }
    if (oldEconomy) resetOldEconomy(result);
    return result;
}

void resetOldEconomy(GameEconmy& table) {
    table.rewardPush = 250;
    table.costPUHammer = 250;
    table.costPUSwap = 250;
    table.costPUBomb = 300;
    table.costPUDelete = 150;
    table.costPUOOM = 500;
    table.rewardRv = videoReward(true);
}

RewardDef videoReward(bool oldEconomy) {
    return reward(RewardTypes::VIDEOAD, oldEconomy ? 100 : 20);
}

void raiseCosts(GameEconmy& table, const FeaturesConfig& powerUpCosts) {
    // A tag without a number counts as 0 and changes nothing. A cost of 250 stays at 250 for "200"
    // and becomes 300 for "300".
    const auto raise = [](int& cost, const std::string& tag) { cost = std::max(cost, text::toInt(tag).value_or(0)); };
    // The tags go by position, and the third belongs to `costPUOOM`, ahead of the bomb.
    raise(table.costPUHammer, powerUpCosts.tag1);
    raise(table.costPUSwap, powerUpCosts.tag2);
    raise(table.costPUOOM, powerUpCosts.tag3);
    raise(table.costPUBomb, powerUpCosts.tag4);
    raise(table.costPUDelete, powerUpCosts.tag5);
    raise(table.costDoubleup, powerUpCosts.tag6);
}

std::string withAmount(std::string_view message, int amount) {
    const auto plus = message.find('+');
    // Without a plus the search begins at the start of the text, so its first number is taken.
    const auto number = message.find_first_of(digits, plus == message.npos ? 0 : plus);
    if (plus != message.npos && number != plus + 1) {
        // Three characters such as "xxx" may stand in for the number.
        const auto placeholder = message.substr(plus + 1, 3);
        // "+xxx Diamonds" with 50 becomes "+50 Diamonds". In "+ 50" the space rules a placeholder
        // out, and the 50 is replaced as a number below.
        if (placeholder.size() == 3 && placeholder.find(' ') == placeholder.npos) {
            return text::replaced(message, placeholder, std::to_string(amount));
        }
    }
    return number == message.npos ? std::string(message) : replaceNumber(message, number, std::to_string(amount));
}

int balanceAfter(int balance, long long change) {
    // The sum is formed as a long long, so 2147483647 plus 1 is clamped to 2147483647 before it is
    // narrowed.
    return static_cast<int>(
        std::clamp<long long>(balance + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace solvary::prices
