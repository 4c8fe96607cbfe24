/*
 * Takes a command line apart from the front: each read removes one word, and a missing or
 * unsuitable one throws std::invalid_argument. Only a view is kept, so the text must outlive the
 * object.
 */
#include "drive/commands/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/Text.h"

namespace solvary {
namespace {

/// A century in seconds: no time or place beyond it makes sense, and dates could overflow.
constexpr double largestNumber = 3.2e9;

}  // namespace

// Drops carriage returns at the end. For a line of nothing else the search gives npos, and adding
// 1 wraps it to 0, an empty line.
Arguments::Arguments(std::string_view line) : line(line.substr(0, line.find_last_not_of('\r') + 1)) {}

std::string Arguments::word() {
    if (empty()) throw std::invalid_argument("an argument is missing");
    line.remove_prefix(line.find_first_not_of(" \t"));
    std::string first(line.substr(0, line.find_first_of(" \t")));
    // Takes the separator along, but the last word has none, and removing more than is left would
    // be undefined.
    line.remove_prefix(std::min(first.size() + 1, line.size()));
    return first;
}

int Arguments::integer() {
    const std::string given = word();
    if (const auto value = text::toInt(given)) return *value;
    throw std::invalid_argument("expected a whole number, not " + given);
}

double Arguments::number() {
    const std::string given = word();
    // NaN fails this comparison too.
    if (const auto value = text::toDouble(given); value && std::abs(*value) <= largestNumber) return *value;
    throw std::invalid_argument("expected a number, not " + given);
}

std::string Arguments::choice(std::initializer_list<std::string_view> words) {
    std::string given = word();
    if (std::ranges::find(words, given) != words.end()) return given;
    throw std::invalid_argument(fmt::format("expected {}, not {}", fmt::join(words, "|"), given));
}

std::string Arguments::rest() {
    // Only one separator went with the word before, so further spaces are kept: after the first
    // word of "type  a b" this gives " a b".
    return std::string(std::exchange(line, {}));
}

bool Arguments::empty() const {
    return text::trimmed(line).empty();
}

}  // namespace solvary
