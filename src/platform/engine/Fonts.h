#pragma once

#include "platform/Singleton.h"

namespace solvary {

/// Measures the game's font and its fallback, in ems. Asked for every character, so answers must be cheap.
class Fonts : public Singleton<Fonts> {
public:
    virtual ~Fonts() = default;

    virtual float advance(char32_t glyph) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;
    /// The height of capitals and digits above the baseline.
    virtual float capHeight() = 0;
};

}  // namespace solvary
