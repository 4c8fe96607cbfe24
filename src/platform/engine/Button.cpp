/*
 * Turns presses into a dip in scale and clicks into the stored action. Press and release both go
 * through `setPressed`, which remembers the scale at rest so that the release can restore it. A
 * toggle flips its own state first and then takes the same click path.
 */
#include "platform/engine/Button.h"

namespace solvary {

Button::Button(Handler handler) {
    setHandler(std::move(handler));
    setTouch(Touch::Press);
}

void Button::setHandler(Handler handler) {
    setName(std::move(handler.name));
    action = std::move(handler.action);
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    onStateChange();
}

void Button::setPressed(bool now) {
    // A repeat must stop here: a second press would store the dipped scale as the scale at rest.
    if (now == pressed) return;
    pressed = now;
    if (pressed) {
        restScale = scale();
        dippedScale = restScale * pressScale;
        setScale(dippedScale);
    } else if (scale() == dippedScale) {
        // Otherwise an animation has taken the scale over meanwhile.
        setScale(restScale);
    }
    onStateChange();
}

bool Button::contains(Vec2 local) const {
    // In a button dipped to 0.95, a finger at 100 reads as about 105.3; times 0.95 that is 100
    // again.
    return Node::contains(pressed ? local * pressScale : local);
}

void Button::onPointerDown(const Pointer&) {
    setPressed(interactable_);
}

void Button::onPointerUp(const Pointer&) {
    setPressed(false);
}

void Button::onClick(const Pointer&) {
    // A copy, because the action may give the button another.
    if (const Action run = action; interactable_ && run) run();
}

void Toggle::setOn(bool now) {
    on = now;
    onStateChange();
}

void Toggle::onClick(const Pointer& pointer) {
    if (isInteractable()) setOn(!on);
    Button::onClick(pointer);
}

}  // namespace solvary
