/*
 * Paints a shade around an optional hole and lets fingers through that same hole. Drawing and hit
 * testing both read `hole_`, so setting or closing it changes both at once.
 */
#include "platform/engine/CutOutMask.h"

#include "platform/engine/Painter.h"

namespace solvary {

CutOutMask::CutOutMask(Color shade) {
    setColor(shade);
    setTouch(Touch::Block);
}

void CutOutMask::setHole(const Rect& hole, float cornerRadius) {
    hole_ = hole;
    radius = cornerRadius;
    invalidate();
}

void CutOutMask::closeHole() {
    hole_.reset();
    invalidate();
}

bool CutOutMask::contains(Vec2 local) const {
    return Node::contains(local) && !(hole_ && hole_->contains(local));
}

void CutOutMask::draw(Painter& painter) const {
    const Rect all = rect();
    if (!hole_) return painter.sprite({}, all, color());
    const Rect& hole = *hole_;
    // For a hole inside the rectangle, the strips below and above span the full width and the side
    // strips only the hole's height, so none overlap and a translucent shade stays even.
    painter.sprite({}, {all.min, {all.max.x, hole.min.y}}, color());
    painter.sprite({}, {{all.min.x, hole.max.y}, all.max}, color());
    painter.sprite({}, {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, color());
    painter.sprite({}, {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, color());
    if (radius > 0) painter.sliced("ui/round_inverse", hole, radius, color());
}

}  // namespace solvary
