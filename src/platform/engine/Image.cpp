/*
 * Draws a sprite or a plain fill, whole or in part, in one of three ways: as a sector, nine-sliced
 * or stretched. The setters only store values and invalidate; `draw` picks the way from them.
 */
#include "platform/engine/Image.h"

#include <algorithm>

#include "platform/engine/Painter.h"

namespace solvary {

Image::Image(Sprite sprite, Color color) : sprite_(std::move(sprite)) {
    setColor(color);
}

void Image::setSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    next_ = {};
    invalidate();
}

void Image::showFrame(const std::vector<Sprite>& frames, std::size_t index) {
    // `setSprite` clears `next_`, so it must come first; after the last frame `next_` stays empty.
    // An index past the end throws.
    setSprite(frames.at(index));
    if (index + 1 < frames.size()) next_ = frames[index + 1];
}

void Image::setSliced(float corner) {
    corner_ = corner;
    invalidate();
}

void Image::setFill(Fill direction, float amount) {
    fill = direction;
    amount_ = std::clamp(amount, 0.f, 1.f);
    invalidate();
}

void Image::draw(Painter& painter) const {
    const Rect area = rect();
    const Painter::Tint tint{topColor(), bottomColor()};
    painter.comingNext(next_);
    // A full radial fill falls through and is drawn as a whole rectangle.
    if (amount_ < 1 && fill == Fill::Radial) return painter.sector(sprite_, area, amount_, color());

    const Rect shown{area.min, area.min + size() * (fill == Fill::Vertical ? Vec2{1, amount_} : Vec2{amount_, 1})};
    if (corner_ > 0) return painter.sliced(sprite_, shown, corner_, tint);
    // Only an opaque plain fill surely hides what is behind it; a sprite may have transparent
    // parts.
    if (!sprite_ && tint.top.a >= 1 && tint.bottom.a >= 1) painter.occlude(shown);
    painter.part(sprite_, area, shown, tint);
}

}  // namespace solvary
