#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// A window onto longer content, moved by drag, inertia and the wheel, and springing back from its ends.
/// Pin the items to the content's top (or left, when horizontal).
class ScrollView : public Node {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Axis axis = Axis::Vertical);

    Node& content() { return *content_; }
    void setContentLength(float length);
    /// How far the content has moved from its start; beyond 0 to `maxOffset` only while it is pulled past an end.
    float offset() const { return offset_; }
    float maxOffset() const;
    void setOffset(float offset);
    /// Moves as little as shows the whole of a descendant.
    void scrollIntoView(const Node& item);

    /// Runs whenever the offset or the view's size has changed.
    Action onScroll;

    void onCreate() override { layOut(); }
    void onResize() override { setOffset(offset_); }
    void update(float seconds) override;
    void onPointerDown(const Pointer&) override { velocity = 0; }
    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer&) override { held = false; }
    bool onWheel(float notches) override;

private:
    /// The part of a movement on the canvas that raises the offset.
    float along(Vec2 movement) const { return axis == Axis::Vertical ? movement.y : -movement.x; }
    float overshoot() const;
    void moveTo(float offset);
    void layOut();

    Axis axis;
    Node* content_;
    float length_ = 0;
    float offset_ = 0;
    float previousOffset = 0;
    float velocity = 0;
    bool held = false;
};

}  // namespace solvary
