#pragma once

#include "foundation/format/BigInt.h"

/// Short texts for block values and scores. They may hold a label's <space> tag between number and suffix.
namespace solvary::AbbreviationUtility {

inline constexpr std::size_t storedScoreLength = 128;

/// The stored form of a score: padded with zeros, so that comparing the texts compares the numbers.
std::string ScoreBigIntToString(const BigInt& score);

/// At most `noOfDigits` digits and a suffix: 1234567 with 6 digits reads "1,234 K".
std::string AbbreviateScore(const BigInt& value, int noOfDigits);

/// Throws std::invalid_argument when the text is not a whole number.
std::string AbbreviateScore(std::string_view score, int noOfDigits);

/// Block values from 10000 up keep at most three digits: 16384 reads "16 K".
std::string AbbreviateNumber(double value);
std::string AbbreviateNumberInSideText(double value);
std::string AbbreviateNumberForShareText(double value);
std::string AbbreviateNumberForEvents(double value);

/// 2 to 1023 go down to a power of two; other numbers stay.
int CorrectBlockNum(int num);

}  // namespace solvary::AbbreviationUtility
