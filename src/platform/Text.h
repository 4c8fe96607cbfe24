#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
namespace solvary::text {

/// A whole decimal number with optional sign and surrounding blanks; nothing otherwise, also on overflow.
std::optional<int> toInt(std::string_view text);
std::optional<std::int64_t> toInt64(std::string_view text);
std::optional<double> toDouble(std::string_view text);
/// 1234567 gives "1,234,567".
std::string grouped(std::int64_t number);

std::string_view trimmed(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
/// Only ASCII letters change.
std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// Invalid bytes become U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view codePoints);
/// The length in 16-bit text units.
std::size_t utf16Length(std::string_view utf8);

/// A hash that is the same in every run and on every machine. Not for secrets.
std::uint64_t fingerprint(std::string_view text);

}  // namespace solvary::text
