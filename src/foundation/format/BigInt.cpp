/*
 * Puts a strict parser, grouped printing and clamped narrowing round a GMP integer. The compound
 * operators change the number in place, and the two-operand ones work on a copy through them.
 */
#include "foundation/format/BigInt.h"

#include <limits>
#include <stdexcept>

#include "platform/Text.h"

namespace solvary {

BigInt BigInt::parse(std::string_view text) {
    if (auto number = tryParse(text)) return *number;
    throw std::invalid_argument("Not a whole number: \"" + std::string(text) + '"');
}

std::optional<BigInt> BigInt::tryParse(std::string_view text) {
    text = text::trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Only one sign was removed, so "+-5" fails here. What passes is all digits, which GMP can
    // read.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    BigInt number;
    number.value.set_str(std::string(text), 10);
    return negative ? 0 - number : number;
}

std::string BigInt::toGroupedString() const {
    std::string text = toString();
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Goes from the end, so an insertion never moves a place still to come: 1234567 becomes
    // 1234,567 and then 1,234,567. A minus is not counted as a digit, so -123 gets no comma.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

std::int64_t BigInt::toInt64() const {
    if (value.fits_slong_p()) return value.get_si();
    return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

BigInt& BigInt::operator+=(const BigInt& other) {
    value += other.value;
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    value -= other.value;
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    value *= other.value;
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    // Rounds toward zero, so -7 / 2 is -3. The divisor must not be zero.
    value /= other.value;
    return *this;
}

}  // namespace solvary
