/*
 * Scrambles a 64-bit state that advances by a fixed step, and builds ranges, floats and
 * identifiers from the resulting numbers.
 */
#include "platform/Random.h"

#include <fmt/core.h>

namespace solvary {

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, as the difference of two ints can overflow an int. For 3 and 7 the span is 4
    // and the results are 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float Random::between(float min, float max) {
    constexpr std::uint64_t steps = 1 << 24;
    return min + (max - min) * (static_cast<float>(next() % steps) / (steps - 1));
}

std::string Random::guid() {
    const std::uint64_t high = next();
    const std::uint64_t low = next();
    // The fixed bits say "version 4, random".
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace solvary
