/*
 * Shortens numbers by dropping groups of three digits and naming how many were dropped. Scores are
 * cut as decimal text, so they stay exact at any length, while block values are doubles divided in
 * a loop. Both paths end in the same suffix function, and global settings choose its naming, the
 * gap before it and the rounding of block numbers.
 */
#include "foundation/format/AbbreviationUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "foundation/state/Globals.h"

namespace solvary::AbbreviationUtility {
namespace {

constexpr std::string_view narrowSpace = "<space=.07em>";
constexpr std::string_view wideSpace = "<space=.15em>";

/// The suffix of a number that was divided by 1000 that many times.
std::string suffix(std::size_t divisions) {
    constexpr std::array abbreviations{"", "K", "M", "B", "T", "Q", "Qi", "Sx", "Sp", "Oc", "N", "D"};
    constexpr std::size_t firstLetter = 4;
    constexpr std::size_t alphabet = 26;
    constexpr std::size_t lastSuffix = 107;

    // With the setting on, names end at B and 4 divisions give "a". With it off they run to D, and
    // 12 divisions go on with index 8, "i".
    if (divisions < (globals().isNewBlockTextAbbreviation ? firstLetter : abbreviations.size()))
        return abbreviations[divisions];
    if (divisions > lastSuffix) return fmt::format("e{}", 3 * divisions);

    const std::size_t index = divisions - firstLetter;
    const auto letter = [](std::size_t position) { return static_cast<char>('a' + position); };
    // Index 26, which is 30 divisions, gives "aa". The last pair is "cz" at 107 divisions, and 108
    // read "e324".
    if (index >= alphabet) return {letter(index / alphabet - 1), letter(index % alphabet)};
    return {letter(index) == 'l' ? 'L' : letter(index)};  // A small l would read as a 1.
}

std::string abbreviateBlock(double value, std::string_view gap, bool correct) {
    constexpr double firstAbbreviated = 10000;
    if (!std::isfinite(value)) return "∞";
    if (value < firstAbbreviated) return fmt::to_string(value);

    std::size_t divisions = 0;
    for (; value >= 1000; ++divisions) value /= 1000;
    // Below 1000 by now, so it fits an int, and the fraction is dropped. 131072 leaves 131, which
    // the correction turns into 128.
    const int leading = static_cast<int>(value);
    return fmt::format("{}{}{}", correct ? CorrectBlockNum(leading) : leading, gap, suffix(divisions));
}

}  // namespace

std::string ScoreBigIntToString(const BigInt& score) {
    return fmt::format("{:0>{}}", score.toString(), storedScoreLength);
}

std::string AbbreviateScore(const BigInt& value, int noOfDigits) {
    const std::string digits = value.toString();
    // Fewer digits than none would make a limit below 1, which dividing never gets under.
    const auto allowed = static_cast<std::size_t>(std::max(noOfDigits, 0));
    if (value <= 0 || digits.size() <= allowed) return value.toGroupedString();

    // Dividing by 1000 is dropping three digits.
    const std::size_t divisions = (digits.size() - allowed + 2) / 3;
    // Seven digits with 6 allowed take one division and keep four. With fewer than three allowed,
    // nothing may be left: eight digits with 1 allowed take three divisions, which is nine digits.
    // The minimum keeps the subtraction from wrapping round, and the '0' put in front gives the
    // parser a number.
    const std::size_t kept = digits.size() - std::min(digits.size(), 3 * divisions);
    return fmt::format("{}{}{}", BigInt::parse('0' + digits.substr(0, kept)).toGroupedString(),
                       globals().isNewBlockTextAbbreviation ? narrowSpace : wideSpace, suffix(divisions));
}

std::string AbbreviateScore(std::string_view score, int noOfDigits) {
    return AbbreviateScore(BigInt::parse(score), noOfDigits);
}

std::string AbbreviateNumber(double value) {
    return abbreviateBlock(value, narrowSpace, globals().blockNumberCorrection);
}

std::string AbbreviateNumberInSideText(double value) {
    return abbreviateBlock(value, globals().isNewBlockTextAbbreviation ? "" : narrowSpace,
                           globals().blockNumberCorrection);
}

std::string AbbreviateNumberForShareText(double value) {
    // Never corrected, so 131072 reads "131K" here whatever the setting.
    return abbreviateBlock(value, "", false);
}

std::string AbbreviateNumberForEvents(double value) {
    return abbreviateBlock(value, "", globals().blockNumberCorrection);
}

int CorrectBlockNum(int num) {
    // Keeps only the highest bit: 131 becomes 128 and 1023 becomes 512. The lower bound also keeps
    // negative numbers from the unsigned cast.
    return num >= 2 && num < 1024 ? static_cast<int>(std::bit_floor(static_cast<unsigned>(num))) : num;
}

}  // namespace solvary::AbbreviationUtility
