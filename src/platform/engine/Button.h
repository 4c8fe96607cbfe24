#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/engine/Node.h"

namespace solvary {

/// What a button does, and the name that it goes by in the driver.
struct Handler {
    std::string name;
    Action action;
};

/// Binds a member function of `this`: HANDLER(onBtnOk) is named "onBtnOk".
#define HANDLER(function) (::solvary::Handler{#function, [this] { function(); }})
/// For buttons that share one: HANDLER_WITH(onBlockClick, 2) is named "onBlockClick:2".
#define HANDLER_WITH(function, argument) \
    (::solvary::Handler{fmt::format(#function ":{}", argument), [this, bound = (argument)] { function(bound); }})

/// A pressable rectangle that dips while it is held. Its children are its look.
class Button : public Node {
public:
    explicit Button(Handler handler);

    void setHandler(Handler handler);
    /// A button that is not interactable still stops the finger.
    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isPressed() const { return pressed; }
    /// The scale while held, as a share of the scale at rest; 1 for a button that does not move.
    void setPressScale(float factor) { pressScale = factor; }

    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override;
    void onClick(const Pointer&) override;
    /// The finger that pressed is not lost because the button dipped under it.
    bool contains(Vec2 local) const override;

protected:
    /// Called when `isPressed` or `isInteractable` changes.
    virtual void onStateChange() {}

private:
    void setPressed(bool now);

    Action action;
    float pressScale = 0.95f;
    Vec2 restScale;
    Vec2 dippedScale;
    bool interactable_ = true;
    bool pressed = false;
};

/// A button that flips between on and off before its handler runs.
class Toggle : public Button {
public:
    using Button::Button;

    bool isOn() const { return on; }
    /// Does not run the handler.
    void setOn(bool now);

    void onClick(const Pointer& pointer) override;

private:
    bool on = false;
};

}  // namespace solvary
