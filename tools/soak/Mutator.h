#pragma once

#include <string>

#include "platform/Random.h"

namespace solvary {

/// Spoils a sound input a little. JSON is mostly changed value by value, so that it gets past the parser and
/// reaches the code that trusts it; anything else, and some JSON, is changed byte by byte.
std::string mutated(std::string input, Random& random);

/// Text that has broken programs before: tags, format fields, quotes, invalid UTF-8, numbers at their limits.
std::string awkwardText(Random& random);

}  // namespace solvary
