#pragma once

#include <vector>

#include "platform/Random.h"

namespace solvary {

/// Removes an element, chosen uniformly, from a list that is not empty.
template <class T>
T takeRandom(std::vector<T>& list, Random& random) {
    const auto chosen = list.begin() + random.range(0, static_cast<int>(list.size()));
    T element = *chosen;
    list.erase(chosen);
    return element;
}

/// Unlike std::shuffle, this gives the same order for a seed with every standard library.
template <class T>
std::vector<T> Randomize(std::vector<T> list, Random& random) {
    std::vector<T> shuffled;
    while (!list.empty()) shuffled.push_back(takeRandom(list, random));
    return shuffled;
}

}  // namespace solvary
