#pragma once

#include "foundation/state/Constants.h"

namespace solvary {

constexpr bool isBlockExp(int exp) {
    return exp >= 1 && exp <= Constants::infinityExp;
}

/// The range of exponents that new pieces are drawn from. It trails the highest block and never sinks.
struct ExponentWindow {
    int winMin = 1;
    int winMax = 5;

    int winSize() const { return winMax - winMin + 1; }
    /// The highest exponent that has dropped out of the window.
    int eliminatedExp() const { return winMin - 1; }

    /// Jumps so that the top is at most `winUpdateLimit` below `newExp`. True when the window rose.
    bool raiseFor(int newExp, int winUpdateLimit) {
        const int rise = newExp - winUpdateLimit - winMax;
        if (rise <= 0) return false;
        winMin += rise;
        winMax += rise;
        return true;
    }

    bool operator==(const ExponentWindow&) const = default;
};

}  // namespace solvary
