#pragma once

#include <string>

namespace solvary {

/// Four tiers, from 0 for "Great" to 3 for "Outstanding".
int praiseTier(int comboCount);
std::string anyPraiseWord(int tier);

}  // namespace solvary
