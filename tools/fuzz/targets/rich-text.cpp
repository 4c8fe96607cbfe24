// Text with spacing, size and indent tags, as labels lay it out.
#include <cmath>

#include "fuzz/FuzzGame.h"
#include "platform/Text.h"
#include "platform/engine/TextLayout.h"

namespace solvary::fuzz {
namespace {

constexpr float largestEm = 1e6f;

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// The first two bytes choose the style and the box; the rest is the text.
std::pair<TextStyle, Rect> layoutFor(unsigned char style, unsigned char box) {
    TextStyle chosen;
    chosen.wrap = style & 1;
    chosen.fixedDigits = style & 2;
    chosen.shrinkTo = (style & 4) ? 1.0f : 0.4f;
    chosen.alignment = static_cast<TextAnchor>((style >> 3) % 9);
    chosen.size = 8.0f + box % 16 * 8;
    const float width = (box >> 4) * 60.0f;
    return {chosen, Rect::around({}, {width, width == 0 ? 0 : 400.0f})};
}

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    return {
        std::string("\x01\x97") + "<size=60>12</size><space=0.3em>345\n<indent=15%>Ünïcode ∞ and more words</indent>",
        std::string{0, 0x40} + "<mspace=18>000,000,123</mspace>",
        std::string("\x05\xF3") + "A long line that has to wrap <size=120%>or shrink</size> in its box"};
}

/// Every glyph stands at a finite place and size, one per character that a reader sees.
void readInput(FuzzGame& game, std::string_view input) {
    if (input.size() < 2) return;
    const auto [style, box] = layoutFor(input[0], input[1]);
    const std::string_view text = input.substr(2);
    const TextLayout layout = layOutText(text, style, box);
    require(isFinite(layout.size) && isFinite(layout.end), "the text has no finite size");
    for (const PlacedGlyph& glyph : layout.glyphs) {
        require(isFinite(glyph.pen) && std::isfinite(glyph.advance), "a glyph stands nowhere");
        require(glyph.em >= 0 && glyph.em <= largestEm, "a glyph has an impossible size");
    }
    require(layout.glyphs.size() == text::decode(withoutTags(text)).size(),
            "the glyphs are not the characters that a reader sees");
    game.check();
}

}  // namespace solvary::fuzz
