#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solvary {

/// A whole number without bounds: scores never stop growing.
class BigInt {
public:
    BigInt(std::int64_t number = 0) : value(number) {}

    /// Decimal digits with an optional sign; leading zeros mean nothing. Throws std::invalid_argument otherwise.
    static BigInt parse(std::string_view text);
    static std::optional<BigInt> tryParse(std::string_view text);

    std::string toString() const { return value.get_str(); }

    /// With thousands separators: "1,234,567".
    std::string toGroupedString() const;

    double toDouble() const { return value.get_d(); }

    /// The nearest number that fits.
    std::int64_t toInt64() const;

    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);

    /// Drops the remainder.
    BigInt& operator/=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend bool operator==(const BigInt& a, const BigInt& b) { return a.value == b.value; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) { return cmp(a.value, b.value) <=> 0; }

private:
    mpz_class value;
};

}  // namespace solvary
