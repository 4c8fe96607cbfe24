/*
 * Turns a combo count into a tier and a tier into a random word from its list. The lists differ in
 * length, so the draw takes its range from the chosen one.
 */
#include "game_screen/effects/Praise.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/Random.h"

namespace solvary {
namespace {

constexpr std::array good{"Great",  "Neat",    "Well Done",  "WoW",       "Gifted", "Exciting",
                          "Superb", "Amazing", "Impressive", "Wonderful", "Awesome"};
constexpr std::array better{"Excellent", "Splendid",  "Satisfying", "Perfect",  "Skilled",
                            "Elegant",   "Fantastic", "Stunning",   "Terrific", "Brilliant"};
constexpr std::array great{"Incredible", "Genius",      "First Class", "Fascinating",
                           "Majestic",   "Spectacular", "Masterful",   "Magnificent"};
constexpr std::array greatest{"Outstanding", "Marvelous",    "Exceptional",   "Glorious",
                              "Celestial",   "Unbelievable", "Extraordinary", "Fabulous"};
// The order is the tier number. The spans just point at the arrays above, which live as long as
// the program.
constexpr std::array<std::span<const char* const>, 4> tiers{good, better, great, greatest};

constexpr int highestComboOfFirstTier = 5;

}  // namespace

int praiseTier(int comboCount) {
    // Combos up to 5 give tier 0, 6 gives 1, 7 gives 2, and 8 or more stay at 3.
    return std::clamp(comboCount - highestComboOfFirstTier, 0, static_cast<int>(tiers.size()) - 1);
}

std::string anyPraiseWord(int tier) {
    const auto words = tiers.at(tier);
    // The upper bound has to be exclusive, as an index equal to the size would lie past the list.
    // The same word may come twice running.
    return words[effectsChance().range(0, static_cast<int>(words.size()))];
}

}  // namespace solvary
