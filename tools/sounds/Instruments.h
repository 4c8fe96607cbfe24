#pragma once

#include <array>

namespace solvary::sounds {

/// One sine of a timbre. `damping` is how many times it falls by a factor of e over the note's length.
struct Overtone {
    double ratio = 1;
    double gain = 0;
    double damping = 0;
};

struct Instrument {
    double attack = 0;
    std::array<Overtone, 4> overtones;
};

inline constexpr Instrument bubble{0.004, {{{1, 1, 4}, {2, 0.12, 9}}}};
inline constexpr Instrument marimba{0.003, {{{1, 1, 5}, {4, 0.22, 20}, {9.2, 0.04, 45}}}};
inline constexpr Instrument chime{0.003, {{{1, 1, 4}, {2, 0.28, 7}, {3.01, 0.1, 11}, {5.4, 0.04, 24}}}};
inline constexpr Instrument keys{0.008, {{{1, 1, 3}, {2, 0.3, 6}, {3, 0.09, 9}, {4, 0.03, 14}}}};
inline constexpr Instrument horn{0.03, {{{1, 1, 1.5}, {2, 0.45, 2}, {3, 0.22, 3}, {4, 0.08, 4}}}};
/// The slightly mistuned pairs beat slowly against each other, which makes the chord breathe.
inline constexpr Instrument pad{1.2, {{{1, 1, 0.3}, {1.003, 0.5, 0.3}, {2, 0.16, 0.8}, {1.996, 0.1, 0.8}}}};

// Everything is in C major, so that effects agree with the music and with each other.
inline constexpr int c2 = 36, c3 = 48, c4 = 60, g4 = 67, c5 = 72, g5 = 79, c6 = 84, g6 = 91;

}  // namespace solvary::sounds
