#pragma once

#include <string>

/// Outside data in the form that the game or its backend writes it: what soak runs spoil and fuzzers start from.
namespace solvary::sample_inputs {

/// Every feature row of the packaged database, as remote configuration sends it.
std::string remoteFeatureRows();

}  // namespace solvary::sample_inputs
