/*
 * Moves a content node inside a clipped view by a single offset. Dragging, gliding and springing
 * go through `moveTo`, which may pass the ends; `setOffset` clamps and stops all motion. `update`
 * measures speed while the finger is down and spends it after release.
 */
#include "platform/engine/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace solvary {
namespace {

constexpr float wheelStep = 140;
/// How much of the finger's movement is followed past an end.
constexpr float pullResistance = 0.35f;
/// Rates of decay, per second.
constexpr float friction = 2.5f;
constexpr float endFriction = 30;
constexpr float spring = 14;
constexpr float restingSpeed = 12;

}  // namespace

ScrollView::ScrollView(Axis axis) : axis(axis), content_(&add("Content")) {
    setClips(true);
    setTouch(Touch::Drag);
    const Vec2 start = axis == Axis::Vertical ? anchor::top : anchor::left;
    content_->setAnchor(start);
    content_->setPivot(start);
}

void ScrollView::setContentLength(float length) {
    length_ = length;
    // Clamps again, since shorter content may leave the old offset past its end.
    setOffset(offset_);
}

float ScrollView::maxOffset() const {
    return std::max(0.f, length_ - (axis == Axis::Vertical ? size().y : size().x));
}

float ScrollView::overshoot() const {
    // Negative before the start, positive past the end: with a maximum of 300, an offset of 320
    // gives 20.
    return offset_ - std::clamp(offset_, 0.f, maxOffset());
}

void ScrollView::setOffset(float offset) {
    velocity = 0;
    moveTo(std::clamp(offset, 0.f, maxOffset()));
}

void ScrollView::moveTo(float offset) {
    offset_ = offset;
    layOut();
    if (onScroll) onScroll();
}

void ScrollView::layOut() {
    if (axis == Axis::Vertical)
        content_->place({0, offset_}, {size().x, length_});
    else
        content_->place({-offset_, 0}, {length_, size().y});
}

void ScrollView::scrollIntoView(const Node& item) {
    const Rect onCanvas = item.worldRect();
    const Rect view = rect();
    const auto shift = [](float low, float high, float viewLow, float viewHigh) {
        // An item from 90 to 130 in a view from 0 to 100 shifts by -30; one already inside shifts
        // by 0.
        return low < viewLow ? viewLow - low : std::min(0.f, viewHigh - high);
    };
    const Vec2 low = toLocal(onCanvas.min);
    const Vec2 high = toLocal(onCanvas.max);
    setOffset(offset_ +
              along({shift(low.x, high.x, view.min.x, view.max.x), shift(low.y, high.y, view.min.y, view.max.y)}));
}

void ScrollView::onDrag(const Pointer& pointer) {
    // The first drag sets the baseline, so earlier movement doesn't count as speed.
    if (!held) previousOffset = offset_;
    held = true;
    const float moved = along(toLocal(pointer.position) - toLocal(pointer.position - pointer.delta));
    moveTo(offset_ + moved * (overshoot() != 0 ? pullResistance : 1));
}

bool ScrollView::onWheel(float notches) {
    setOffset(offset_ - notches * wheelStep);
    return true;
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    if (held) {
        // Blending lets a resting finger shed its speed: 1000 falls to 600, then 360, so release
        // doesn't fling.
        velocity = lerp(velocity, (offset_ - std::exchange(previousOffset, offset_)) / seconds, 0.4f);
        return;
    }
    const float past = overshoot();
    if (velocity == 0 && past == 0) return;

    velocity *= std::exp(-(past != 0 ? endFriction : friction) * seconds);
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    // Within half a unit of the end it snaps there, which ends the spring's endless approach.
    if (velocity == 0 && std::abs(past) < 0.5f) return setOffset(offset_);
    moveTo(offset_ + velocity * seconds - past * (1 - std::exp(-spring * seconds)));
}

}  // namespace solvary
