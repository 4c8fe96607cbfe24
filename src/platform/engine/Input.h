#pragma once

#include <string_view>

#include "platform/engine/Node.h"

namespace solvary {

/// Routes one finger and the keys to the nodes. Positions are on the canvas.
class Input {
public:
    explicit Input(Node& root) : root(root) {}

    /// How far a finger moves, in canvas units, before its press becomes a drag.
    float dragThreshold = 30;

    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp();
    /// Ends the press without a click.
    void cancelPointer();
    /// Positive notches roll away from the player.
    void wheel(Vec2 position, float notches);
    void backKey();
    void text(std::string_view utf8);
    void key(Key key);

    bool isPointerDown() const { return down; }
    /// A finger went down since the last frame, even if it has been lifted again.
    bool wasPointerPressed() const { return pressedThisFrame; }
    /// The stage calls this when a frame is over.
    void endFrame() { pressedThisFrame = false; }
    Vec2 pointerPosition() const { return pointer.position; }
    /// The front-most node that stops a finger there, and the node that would get its press. Either may be null.
    Node* hit(Vec2 position) const;
    Node* pressTarget(Vec2 position) const;

    Node* keyboardFocus() const { return focus.get(); }
    void setKeyboardFocus(Node* node) { focus = node; }

private:
    Node& root;
    Pointer pointer;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Ref<Node> focus;
    bool down = false;
    bool pressedThisFrame = false;
    bool dragging = false;
};

}  // namespace solvary
