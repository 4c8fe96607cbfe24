/*
 * Parses numbers, reshapes strings and converts between UTF-8 and code points, independent of the
 * locale. The number parsers share one template. Decoding and UTF-16 counting share one reader
 * that takes a character off the front of a view, so both treat malformed bytes alike. Reading and
 * writing use the same two tables, indexed by the number of bytes after the first.
 */
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace solvary::text {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
/// The lowest code point that needs one, two, three and four bytes, and the bits that mark its first byte.
constexpr std::array<char32_t, 4> lowestOfLength{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> leadMark{0x00, 0xC0, 0xE0, 0xF0};

// Surrogates, 0xD800 to 0xDFFF, are no characters of their own and may not appear in UTF-8.
bool isCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails instead of being read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::string withLettersShifted(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

// Needs a non-empty view and always removes at least one byte, which is what ends the callers'
// loops.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF4) return replacementCharacter;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = lead - leadMark[following];
    for (std::size_t i = 0; i < following; ++i) {
        // The byte that does not fit is left in the view, as it may start the next character: E2
        // 41 gives U+FFFD and then "A".
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return replacementCharacter;
        c = c << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes must reach.
    return c >= lowestOfLength[following] && isCharacter(c) ? c : replacementCharacter;
}

}  // namespace

std::optional<int> toInt(std::string_view text) {
    return toNumber<int>(text);
}

std::optional<std::int64_t> toInt64(std::string_view text) {
    return toNumber<std::int64_t>(text);
}

std::optional<double> toDouble(std::string_view text) {
    const auto number = toNumber<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string grouped(std::int64_t number) {
    std::string digits = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Stopping above the first digit keeps -123 from becoming "-,123".
    for (int at = static_cast<int>(digits.size()) - 3; at > firstDigit; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For text of blanks alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is always a part, even when empty: "a," gives two parts and "" gives one.
    parts.emplace_back(text);
    return parts;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever. Inserted text is not searched again.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string upper(std::string_view text) {
    return withLettersShifted(text, 'a', 'A');
}

std::string lower(std::string_view text) {
    return withLettersShifted(text, 'A', 'a');
}

std::u32string decode(std::string_view utf8) {
    std::u32string codePoints;
    while (!utf8.empty()) codePoints += takeCharacter(utf8);
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string utf8;
    for (char32_t c : codePoints) {
        if (!isCharacter(c)) c = replacementCharacter;
        // Starts at the longest form and steps down: 0x20AC is below 0x10000 but not below 0x800,
        // so two bytes follow and the result is E2 82 AC.
        std::size_t following = lowestOfLength.size() - 1;
        while (c < lowestOfLength[following]) --following;
        utf8 += static_cast<char>(leadMark[following] | c >> 6 * following);
        while (following-- > 0) utf8 += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
    }
    return utf8;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    while (!utf8.empty()) units += takeCharacter(utf8) > 0xFFFF ? 2 : 1;
    return units;
}

// FNV-1a.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // Without the cast, bytes from 0x80 up would hash differently where char is signed.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return hash;
}

}  // namespace solvary::text
