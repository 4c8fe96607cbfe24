// Preference values that hold dates and numbers, as the game's rules read them.
#include "platform/Preferences.h"

#include <cmath>
#include <cstring>
#include <span>
#include <stdexcept>

#include "foundation/state/UIGlobals.h"
#include "fuzz/FuzzGame.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "shell/PopupRules.h"
#include "social/leaderboard/LeaderboardCache.h"

namespace solvary::fuzz {
namespace {

/// The first byte tells what the rest is: a date's stored text, or a number's four bytes.
enum Kind : char { Date = 'D', Whole = 'I', Fraction = 'F' };

constexpr const char* dateKeys[] = {"installDt",
                                    UIGlobals::lastDailyRewardGotDTKey,
                                    "lastPopUpDt",
                                    "NativeRatePopupDt",
                                    "DRPopUp",
                                    "tableDt",
                                    "offlineLBSaveDtKey",
                                    "lastINTDt",
                                    "lastTimeRVShown",
                                    "lastAppOpenDate"};
constexpr const char* numberKeys[] = {"TableDays", "NoOfDRAvail", "totlaPlayTime", "noOfBlocksOpen"};

template <class Number>
Number numberIn(std::string_view bytes) {
    Number number{};
    std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
    return number;
}

/// What the rules that look at dates and counts decide, for whatever is stored.
void askTheRules() {
    PopupRules& rules = PopupRules::instance();
    // A stored date that does not read reaches the rule's caller as an exception; anything else must not go wrong.
    const auto ask = [](const auto& rule) {
        try {
            rule();
        } catch (const std::runtime_error&) {
        }
    };
    rules.getPopUp();
    rules.getRatePopUp();
    ask([&] { rules.doShowRatePopUpOnMerge(); });
    ask([&] { rules.isNewDailyRewardAvailable(false); });
    ask([&] { rules.doShowDRFromBG(); });
    ask([&] { rules.getAdBreakMultiplier(); });
    rules.doShowRVInGame();
    for (const char* key : dateKeys) ask([&] { rules.isTime(key, 24); });
    leaderboards::isOfflineLBApplied();
}

/// A date reads as itself, and the store gives a later start what this one holds.
void checkStored(const FuzzGame& game) {
    for (const char* key : dateKeys) {
        if (const auto date = prefs().getDate(key)) {
            require(DateTime::fromSerial(date->toSerial()) == date, "a date does not read back as itself");
        }
    }
    prefs().save();
    const Preferences later(game.options.dataFolder + "/preferences.sqlite");
    for (const auto& keys : {std::span<const char* const>(dateKeys), std::span<const char* const>(numberKeys)}) {
        for (const char* key : keys) {
            const auto value = prefs().get(key);
            // The database has no such number as NaN: it comes back missing, as unreadable values do.
            const float* fraction = value ? std::get_if<float>(&*value) : nullptr;
            if (fraction && std::isnan(*fraction)) continue;
            require(later.get(key) == value, "a preference changes on its way to the disk");
        }
    }
}

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    const auto bytesOf = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    return {char(Date) + now().toSerial(), char(Date) + (now() - TimeSpan::days(400)).toSerial(),
            char(Date) + DateTime().toSerial(), char(Whole) + bytesOf(3), char(Fraction) + bytesOf(125.5f)};
}

void readInput(FuzzGame& game, std::string_view input) {
    if (input.empty()) return;
    const std::string_view value = input.substr(1);
    switch (input[0]) {
        case Date:
            for (const char* key : dateKeys) prefs().setString(key, value);
            break;
        case Whole:
            for (const char* key : numberKeys) prefs().setInt(key, numberIn<int>(value));
            break;
        case Fraction:
            for (const char* key : numberKeys) prefs().setFloat(key, numberIn<float>(value));
            break;
        default: return;
    }
    askTheRules();
    checkStored(game);
    game.check();
}

}  // namespace solvary::fuzz
