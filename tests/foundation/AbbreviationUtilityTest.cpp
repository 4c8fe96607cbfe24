/*
 * Compares shortened numbers and scores with the exact text expected, markup included. Block
 * values go in as doubles and scores as strings or big integers, and two switches in the globals
 * choose the older suffixes and the correction.
 */
#include <cmath>

#include "FoundationTest.h"
#include "foundation/format/AbbreviationUtility.h"

namespace solvary {
namespace {

using namespace AbbreviationUtility;
using AbbreviationUtilityTest = FoundationTest;

const std::string gap = "<space=.07em>";

TEST_F(AbbreviationUtilityTest, BlockValues) {
    // Numbers are written out below 10000 and cut, not rounded, above it: 999999 gives 999 K.
    const std::pair<double, std::string> cases[] = {{9999, "9999"},
                                                    {10000, "10" + gap + "K"},
                                                    {999999, "999" + gap + "K"},
                                                    {1048576, "1" + gap + "M"},
                                                    {std::pow(2, 50), "1" + gap + "b"},
                                                    {2.5e45, "2" + gap + "L"},
                                                    {2.5e90, "2" + gap + "aa"},
                                                    {std::pow(2, 999), "5" + gap + "cs"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(AbbreviateNumber(value), expected);
    // The side text and the event text leave out the space tag.
    EXPECT_EQ(AbbreviateNumberInSideText(16384), "16K");
    EXPECT_EQ(AbbreviateNumberForEvents(16384), "16K");
}

TEST_F(AbbreviationUtilityTest, Scores) {
    // With six digits allowed, 999999 is the last score written in full. Beyond it groups of three
    // are dropped until six digits or fewer remain: 1000000000 would still be 1,000,000 K, so it
    // becomes 1,000 M. Leading zeros don't count, and after cz comes the bare exponent.
    const std::pair<std::string, std::string> cases[] = {
        {"0", "0"},
        {"999999", "999,999"},
        {"1000000", "1,000" + gap + "K"},
        {"123456789", "123,456" + gap + "K"},
        {"1000000000", "1,000" + gap + "M"},
        {std::string(121, '0') + "1234567", "1,234" + gap + "K"},
        {"1" + std::string(326, '0'), "100,000" + gap + "cz"},
        {"1" + std::string(327, '0'), "1,000" + gap + "e324"},
    };
    for (const auto& [score, expected] : cases) EXPECT_EQ(AbbreviateScore(score, 6), expected);
    EXPECT_THROW(AbbreviateScore("1 2", 6), std::invalid_argument);
    // With no digits allowed the limit is 1: only 0 stays below it.
    EXPECT_EQ(AbbreviateScore(BigInt(0), 0), "0");
    // One group is dropped and 5 / 1000 is cut to 0.
    EXPECT_EQ(AbbreviateScore(5, 0), "0" + gap + "K");
    // "010" is read as decimal ten, and the result is padded with zeros to 128 digits.
    EXPECT_EQ(ScoreBigIntToString(BigInt::parse("010") + 1), std::string(126, '0') + "11");
}

TEST_F(AbbreviationUtilityTest, TheOlderSuffixesAndTheCorrection) {
    globals().isNewBlockTextAbbreviation = false;
    globals().blockNumberCorrection = true;
    EXPECT_EQ(AbbreviateNumber(std::pow(2, 50)), "1" + gap + "Q");
    // The correction divides by 1024, so 131072 is 128 K and not 131 K. The share text below is
    // not corrected, as 65536 stays 65K.
    EXPECT_EQ(AbbreviateNumberInSideText(131072), "128" + gap + "K");
    EXPECT_EQ(AbbreviateNumberForShareText(65536), "65K");
    EXPECT_EQ(AbbreviateScore(1234567, 6), "1,234<space=.15em>K");
}

}  // namespace
}  // namespace solvary
