#pragma once

#include <iterator>
#include <stdexcept>
#include <string>

#include "drive/Driver.h"

/// Each trial is decided by its seed and its size alone, runs in a process of its own, and throws at the first fault.
namespace solvary::soak {

struct Trial {
    std::uint64_t seed = 1;
    int size = 1;
    /// Tell every step on standard error.
    bool trace = false;
};

/// That many random gestures, pauses, clock jumps, restarts and service failures.
void playAtRandom(const Trial& trial);
/// That many kills at random moments of the first start, of play and of a sign-in. The moments do not repeat exactly.
void killAtRandom(const Trial& trial);
/// That many saves with each of their writes failing in turn, then play and a start on a full disk.
void failWrites(const Trial& trial);
/// That many spoilt inputs for the named target.
void fuzz(const std::string& target, const Trial& trial);
std::vector<std::string> fuzzTargets();

inline void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

template <class Range>
const auto& pick(const Range& choices, Random& random) {
    return *std::next(std::begin(choices), random.range(0, static_cast<int>(std::size(choices))));
}

}  // namespace solvary::soak
