/*
 * Turns a string into glyphs with pens inside a box. The parser strips tags and gives each
 * character its own size, gap and indent; LineBreaker then places these at one scale, with pens
 * counted from the start of each line. layOutText repeats the breaking at smaller scales until the
 * text fits or the style's lower bound is reached, cuts lines that are still too wide, and lets
 * align shift the pens into the box. Glyphs and characters share their indices throughout, so
 * nothing may be removed after parsing.
 */
#include "platform/engine/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Text.h"
#include "platform/engine/Fonts.h"

namespace solvary {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
// Each try is 6% smaller than the last: 1, 0.94, 0.8836 and so on.
constexpr float shrinkStep = 0.94f;
constexpr float slack = 0.01f;
// Counts both brackets, and keeps a stray "<" from searching the whole text for its end.
constexpr std::size_t longestTag = 24;
constexpr float largestSizeFactor = 8;

/// A character with what the tags before it say. Lengths are for the style's full size.
struct Character {
    char32_t code;
    float em;
    // Belongs to one character only; parse clears it once it is handed out.
    float spaceBefore;
    // A lowest x rather than an added gap: with 80, a pen at 20 jumps to 80 and a pen at 120
    // stays.
    float indent;
};

/// "12" is in units, "1.5em" in ems and "50%" a share of `whole`.
std::optional<float> readLength(std::string_view value, float em, float whole) {
    // With an em of 48, "1.5em" gives 72; with a whole of 600, "50%" gives 300.
    float unit = 1;
    if (value.ends_with("em")) {
        unit = em;
        value.remove_suffix(2);
    } else if (value.ends_with('%')) {
        unit = whole / 100;
        value.remove_suffix(1);
    }
    const auto number = text::toDouble(value);
    // Written as a negated "less than" so that NaN is refused as well.
    if (!number || !(std::abs(*number) < 10'000)) return std::nullopt;
    return static_cast<float>(*number) * unit;
}

/// Applies the text between "<" and ">" to the next character; false when it is no tag of ours.
bool applyTag(std::string_view tag, Character& next, float baseEm, float width) {
    // An em here is the size now in force, so after <size=96> a <space=1em> is 96 wide.
    const auto length = [&](std::string_view name, float whole) {
        return tag.starts_with(name) ? readLength(tag.substr(name.size()), next.em, whole) : std::nullopt;
    };
    if (tag == "/size") {
        next.em = baseEm;
    } else if (tag == "/indent") {
        next.indent = 0;
    } else if (const auto space = length("space=", width)) {
        // Neighbouring gaps add up: 10 and then 5 make 15 before the next character.
        next.spaceBefore += *space;
    } else if (const auto indent = length("indent=", width)) {
        next.indent = *indent;
    } else if (const auto size = length("size=", baseEm)) {
        // A sign counts from the style's size, not the current one: at 48, <size=+12> gives 60,
        // and a second one still 60.
        const bool relative = tag.starts_with("size=+") || tag.starts_with("size=-");
        // The outer max keeps the upper bound from falling below 1, since std::clamp needs ordered
        // bounds.
        next.em = std::clamp(relative ? baseEm + *size : *size, 1.f, std::max(baseEm * largestSizeFactor, 1.f));
    } else {
        return false;
    }
    return true;
}

std::vector<Character> parse(std::string_view utf8, const TextStyle& style, float width) {
    const std::u32string decoded = text::decode(utf8);
    const std::u32string_view source = decoded;
    std::vector<Character> characters;
    characters.reserve(source.size());
    // Carries the tags' state forward. A tag with no character after it has no effect.
    Character next{0, style.size, 0, 0};
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (style.richText && source[i] == '<') {
            const std::size_t close = source.substr(i, longestTag).find('>');
            // For "<size=60>" close is 8, so the tag is the 7 characters after the bracket. When
            // applyTag refuses it, the "<" goes on as an ordinary character.
            if (close != source.npos &&
                applyTag(text::encode(source.substr(i + 1, close - 1)), next, style.size, width)) {
                i += close;
                continue;
            }
        }
        next.code = source[i];
        characters.push_back(next);
        next.spaceBefore = 0;
    }
    return characters;
}

bool isDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// Breaks characters into lines at one scale. Pens count from the start of their own line.
class LineBreaker {
public:
    // Covers the characters from begin up to, but not including, end.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float em = 0;
    };

    LineBreaker(const std::vector<Character>& characters, const TextStyle& style, float scale, float maxWidth)
        : characters(characters), style(style), scale(scale), maxWidth(maxWidth) {
        if (style.fixedDigits)
            for (char32_t digit = '0'; digit <= '9'; ++digit) digitCell = std::max(digitCell, fonts.advance(digit));
        glyphs.resize(characters.size());
        std::size_t begin = 0;
        // Runs at least once, so even empty text has a line, which size and align need. A final
        // line break adds an empty line below, where the next character would go.
        do begin = addLine(begin);
        while (begin < characters.size());
        if (!characters.empty() && characters.back().code == '\n') addLine(begin);
    }

    // Two lines of em 48 at spacing 1.2 make 115.2, less 9.6 for the outer room: 105.6.
    Vec2 size() const {
        Vec2 total;
        for (const Line& line : lines) total = {std::max(total.x, line.width), total.y + line.em * style.lineSpacing};
        // The room above the first line and below the last is not the text's.
        total.y -= lines.back().em * (style.lineSpacing - 1);
        return total;
    }

    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;

private:
    // Fills one line and returns where the next begins. The character that overflows has already
    // been placed; the next line places it again and overwrites that pen.
    std::size_t addLine(std::size_t begin) {
        std::size_t end = begin;
        std::size_t afterBlank = begin;
        for (float x = 0; end < characters.size();) {
            const char32_t code = characters[end].code;
            x = place(end, x, end > begin ? characters[end - 1].code : 0);
            // Blanks may hang over the edge. The test for end > begin leaves at least one
            // character on each line, without which the constructor's loop would not end.
            if (style.wrap && code > ' ' && x > maxWidth + slack && end > begin) {
                // Without an earlier break, the word is split right here.
                if (afterBlank > begin) end = afterBlank;
                break;
            }
            ++end;
            if (code == '\n') break;
            // A path or an address may break after a slash rather than inside a name.
            if (code == ' ' || code == '/') afterBlank = end;
        }

        Line line{begin, end, 0, begin == end ? style.size * scale : 0};
        for (std::size_t i = begin; i < end; ++i) {
            line.em = std::max(line.em, glyphs[i].em);
            // Blanks at the end do not count, so they do not push centred text aside.
            if (glyphs[i].code > ' ') line.width = glyphs[i].pen.x + glyphs[i].advance;
        }
        lines.push_back(line);
        return end;
    }

    float place(std::size_t index, float x, char32_t previous) {
        const Character& c = characters[index];
        const float em = c.em * scale;
        const float own = c.code < ' ' ? 0 : fonts.advance(c.code) * em;
        const float cell = style.fixedDigits && isDigit(c.code) ? digitCell * em : own;
        // Kerning would shift digits out of their even columns, so fixed digits go without it.
        if (previous > ' ' && c.code > ' ' && !style.fixedDigits) x += fonts.kerning(previous, c.code) * em;
        x = std::max(x + c.spaceBefore * scale, c.indent);
        // A digit 20 wide in a cell of 30 starts 5 further right and advances 25, which ends
        // exactly at the cell's edge.
        const float inset = (cell - own) / 2;
        glyphs[index] = {c.code, {x + inset, 0}, em, cell - inset};
        return x + cell;
    }

    Fonts& fonts = Fonts::instance();
    const std::vector<Character>& characters;
    const TextStyle& style;
    float scale;
    float maxWidth;
    float digitCell = 0;
};

void cutWithEllipsis(LineBreaker& text, LineBreaker::Line& line, float maxWidth) {
    constexpr char32_t ellipsis = U'…';
    const float room = Fonts::instance().advance(ellipsis) * line.em;
    // Only lines wider than a positive limit come here, so there is a last glyph. With a limit of
    // 100 and an ellipsis of 20, glyphs with pens beyond 80 turn into blanks and the one before
    // them becomes the ellipsis; if none precedes them, the line's first glyph does.
    std::size_t last = line.end - 1;
    while (last > line.begin && text.glyphs[last].pen.x + room > maxWidth) text.glyphs[last--].code = ' ';
    text.glyphs[last].code = ellipsis;
    text.glyphs[last].advance = room;
    line.width = text.glyphs[last].pen.x + room;
}

TextLayout align(LineBreaker& text, const TextStyle& style, const Rect& box) {
    const int anchor = std::clamp(static_cast<int>(style.alignment), 0, 8);
    // MiddleRight is 5: row 1 gives down 0.5, and column 2 gives across 1.
    const int row = anchor / 3;
    const float across = static_cast<float>(anchor % 3) / 2;
    const float down = static_cast<float>(row) / 2;
    const float capHeight = Fonts::instance().capHeight();

    TextLayout layout{.size = text.size()};
    // Text taller than the box makes the difference negative, so centred text spills evenly over
    // both edges.
    float top = box.max.y - (box.size().y - layout.size.y) * down;
    for (const auto& line : text.lines) {
        // Capitals stand in the middle of their em, so a centred numeral is truly centred.
        const Vec2 origin{box.min.x + (box.size().x - line.width) * across, top - line.em * (1 + capHeight) / 2};
        layout.end = origin;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            text.glyphs[i].pen += origin;
            layout.end = text.glyphs[i].pen + Vec2{text.glyphs[i].advance, 0};
        }
        top -= line.em * style.lineSpacing;
    }
    layout.glyphs = std::move(text.glyphs);
    return layout;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    const Vec2 limit{box.size().x > 0 ? box.size().x : unlimited, box.size().y > 0 ? box.size().y : unlimited};
    const auto characters = parse(text, style, box.size().x);

    // The max makes the last try land exactly on shrinkTo. At 0.4 that means at most 16 layouts;
    // at 1 the first is the last.
    for (float scale = 1;; scale = std::max(scale * shrinkStep, style.shrinkTo)) {
        LineBreaker broken(characters, style, scale, limit.x);
        const Vec2 size = broken.size();
        if (style.shrinkTo > 0) {
            // Lines are broken anew at each scale, as smaller text may wrap elsewhere. Text still
            // too tall at the smallest scale runs over its box.
            if ((size.x > limit.x + slack || size.y > limit.y + slack) && scale > style.shrinkTo) continue;
            for (auto& line : broken.lines)
                if (line.width > limit.x + slack) cutWithEllipsis(broken, line, limit.x);
        }
        return align(broken, style, box);
    }
}

// Uses the default style, which obeys tags: "a<size=60>b" becomes "ab", while an unknown tag stays
// in the text.
std::string withoutTags(std::string_view text) {
    std::u32string plain;
    for (const Character& c : parse(text, {}, 0)) plain += c.code;
    return text::encode(plain);
}

}  // namespace solvary
