#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace solvary {

/// Rows from the top, each from the left.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    /// The em in canvas units.
    float size = 48;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Breaks lines at the box's width.
    bool wrap = false;
    /// Text too big for its box shrinks, down to this share of its size; a line still too long then ends in "…".
    /// 1 never shrinks, and 0 lets the text run over its box.
    float shrinkTo = 0.4f;
    /// Obeys <space=>, <size=> and <indent=>. Switch it off for anything that a player wrote.
    bool richText = true;
    /// Gives every digit the same width, so that a counter does not jitter.
    bool fixedDigits = false;
    float lineSpacing = 1.2f;
    /// A copy drawn `shadowOffset` ems lower, and an outline that many ems thick.
    Color shadow = Color::clear();
    float shadowOffset = 0.06f;
    Color outlineColor = Color::clear();
    float outline = 0;

    template <class T>
    constexpr TextStyle with(T TextStyle::*member, T value) const {
        TextStyle copy = *this;
        copy.*member = value;
        return copy;
    }

    constexpr TextStyle sized(float em) const { return with(&TextStyle::size, em); }
    constexpr TextStyle colored(Color c) const { return with(&TextStyle::color, c); }
    constexpr TextStyle aligned(TextAnchor a) const { return with(&TextStyle::alignment, a); }
    constexpr TextStyle wrapped() const { return with(&TextStyle::wrap, true); }
    constexpr TextStyle plain() const { return with(&TextStyle::richText, false); }
    constexpr TextStyle counting() const { return with(&TextStyle::fixedDigits, true); }
    constexpr TextStyle outlined(Color c, float ems = 0.07f) const {
        return with(&TextStyle::outlineColor, c).with(&TextStyle::outline, ems);
    }
};

struct PlacedGlyph {
    /// Blanks and line breaks are kept, so that glyph i of plain text is its character i.
    char32_t code = 0;
    Vec2 pen;
    float em = 0;
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// Where the next character would go.
    Vec2 end;
    Vec2 size;
};

/// Lays the text out in the box. A side of length 0 sets no limit.
TextLayout layOutText(std::string_view text, const TextStyle& style, const Rect& box);

/// The text as a reader sees it.
std::string withoutTags(std::string_view text);

}  // namespace solvary
