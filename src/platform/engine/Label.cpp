/*
 * Lays text out in the node's rectangle and draws it in up to three passes, from back to front:
 * shadow, outline, letters. The layout is made when first asked for and kept until the text, the
 * style or the rectangle changes. Setters that affect it end in `forgetLayout`, which also adjusts
 * the height when that follows the text.
 */
#include "platform/engine/Label.h"

#include <algorithm>

#include "platform/engine/Painter.h"

namespace solvary {

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)) {
    setStyle(style);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    forgetLayout();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    setColor(style.color);
    forgetLayout();
}

void Label::setFontSize(float em) {
    style_.size = em;
    forgetLayout();
}

void Label::setAlignment(TextAnchor alignment) {
    style_.alignment = alignment;
    forgetLayout();
}

// `least` must not exceed `most`, as `std::clamp` requires. A `most` of 0 stops the following and
// leaves the height as it is.
void Label::setAutoHeight(float least, float most) {
    minHeight = least;
    maxHeight = most;
    forgetLayout();
}

void Label::forgetLayout() {
    if (maxHeight > 0) setSize({size().x, std::clamp(preferredSize(size().x).y, minHeight, maxHeight)});
    cached.reset();
    invalidate();
}

const TextLayout& Label::layout() const {
    // Comparing the box catches a resize, which does not go through `forgetLayout`.
    if (!cached || cachedBox != rect()) {
        cachedBox = rect();
        cached = layOutText(text_, style_, cachedBox);
    }
    return *cached;
}

Vec2 Label::preferredSize(float width) const {
    // Shrinking is switched off and the height left at 0, so the answer does not depend on the
    // label's present height.
    return layOutText(text_, style_.with(&TextStyle::shrinkTo, 0.f), {{}, {width, 0}}).size;
}

void Label::draw(Painter& painter) const {
    const auto pass = [&](Painter::Tint tint, float drop, float outline) {
        if (tint.top.a <= 0 && tint.bottom.a <= 0) return;
        for (const PlacedGlyph& glyph : layout().glyphs)
            if (glyph.code > ' ')
                painter.glyph(glyph.code, glyph.pen - Vec2{0, drop * glyph.em}, glyph.em, tint, outline);
    };
    // What lies under the letters fades faster than they do, or it would show through them.
    const float under = colorAlpha() * colorAlpha();
    // At a colour alpha of 0.5, shadow and outline are faded by 0.25.
    pass(style_.shadow.faded(under), style_.shadowOffset, style_.outline);
    if (style_.outline > 0) pass(style_.outlineColor.faded(under), 0, style_.outline);
    pass({topColor(), bottomColor()}, 0, 0);
}

}  // namespace solvary
