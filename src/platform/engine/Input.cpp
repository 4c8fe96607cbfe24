/*
 * Finds the node under a finger and sends it the press, drag, release and click. `pointerDown`
 * picks one node for the press and one for the drag, and later events go to these wherever the
 * finger moves. Every way of ending a press goes through `cancelPointer`, so the release is sent
 * before any click. Text and keys go to the focused node instead, and only while it is active.
 */
#include "platform/engine/Input.h"

#include "platform/Log.h"

namespace solvary {
namespace {

Node* hitIn(Node& node, const Transform& parent, Vec2 position, const Rect& canvas) {
    if (!node.isActive() || node.isDestroyed() || !node.isTouchable()) return nullptr;
    const Transform world = parent * node.localTransform();
    // A collapsed transform cannot be undone to find the local point.
    if (world.collapsed()) return nullptr;
    if (node.isConfined() && !world.apply(node.rect()).overlaps(canvas)) return nullptr;
    const Vec2 local = world.unapply(position);
    if (node.clips() && !node.rect().contains(local)) return nullptr;

    const auto& children = node.children();
    // Later children are drawn on top, so they are asked first, and all of them before the node
    // itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* found = hitIn(**child, world, position, canvas)) return found;
    return node.touch() != Touch::None && node.contains(local) ? &node : nullptr;
}

// Relies on the order of the enum: `Drag` is above `Press`, so a node that takes drags takes
// presses too.
Node* nearest(Node* node, Touch atLeast) {
    while (node && node->touch() < atLeast) node = node->parent();
    return node;
}

void send(const Ref<Node>& node, void (Node::*event)(const Pointer&), Pointer pointer) {
    if (Node* target = node.get()) attempt([&] { (target->*event)(pointer); });
}

}  // namespace

Node* Input::hit(Vec2 position) const {
    return root.rect().contains(position) ? hitIn(root, {}, position, root.rect()) : nullptr;
}

Node* Input::pressTarget(Vec2 position) const {
    return nearest(hit(position), Touch::Press);
}

void Input::pointerDown(Vec2 position) {
    // A press that is still open gets its release before the new one begins.
    cancelPointer();
    down = true;
    pressedThisFrame = true;
    pointer = {position, position, {}};
    Node* target = hit(position);
    pressed = nearest(target, Touch::Press);
    dragged = nearest(target, Touch::Drag);
    send(pressed, &Node::onPointerDown, pointer);
}

void Input::pointerMove(Vec2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (!down || !dragged) return;
    if (!dragging) {
        // Measured from where the finger went down. With a threshold of 30, moves to 20 and then
        // to 40 start the drag at the second, whose delta is 20.
        if (distance(position, pointer.pressPosition) < dragThreshold) return;
        dragging = true;
        // A list takes the finger over from the button that it went down on.
        if (pressed.get() != dragged.get()) send(std::exchange(pressed, dragged), &Node::onPointerUp, pointer);
    }
    send(dragged, &Node::onDrag, pointer);
}

void Input::pointerUp() {
    // Must be worked out before `cancelPointer`, which clears `down` and `pressed`. The button is
    // then also still dipped, as its `contains` expects.
    const bool isClick = down && !dragging && pressTarget(pointer.position) == pressed.get();
    const Ref<Node> target = pressed;
    cancelPointer();
    if (isClick) send(target, &Node::onClick, pointer);
}

void Input::cancelPointer() {
    down = dragging = false;
    dragged = nullptr;
    // `pressed` is emptied before the handler runs, so a handler that cancels again does not cause
    // a second release.
    send(std::exchange(pressed, nullptr), &Node::onPointerUp, pointer);
}

void Input::wheel(Vec2 position, float notches) {
    attempt([&] {
        Node* node = hit(position);
        while (node && !node->onWheel(notches)) node = node->parent();
    });
}

void Input::backKey() {
    // The list is gathered first because a visitor must not change the tree and a handler may.
    // Activity is checked again at each node, as an earlier handler may have hidden it.
    const auto nodes = root.findAll<Node>();
    attempt([&] {
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            if ((*node)->isActiveInHierarchy() && (*node)->onBackKey()) return;
    });
}

void Input::text(std::string_view utf8) {
    if (focus && focus->isActiveInHierarchy()) attempt([&] { focus->onText(utf8); });
}

void Input::key(Key key) {
    if (focus && focus->isActiveInHierarchy()) attempt([&] { focus->onKey(key); });
}

}  // namespace solvary
