#pragma once

#include "foundation/kit/Entrance.h"
#include "foundation/kit/Kit.h"

namespace solvary {

class Particles;

/// A dark window as wide as a dialog, in which a prize stands before a turning light.
class Showcase : public Node {
public:
    /// Gold would turn muddy on the blue.
    static constexpr Color warmLight = Color::hex(0xD957FF), coolLight = Color::hex(0x2FA8FF);

    explicit Showcase(float height, Color light = warmLight);

    /// The parent for what is on show; it cuts off what reaches beyond the window.
    Node& window() { return *window_; }

    /// The light is off until this is called.
    void lightUp(float delay = 0, float seconds = 15 * entrance::frame);
    /// Puts the light out at once, or switches it on at once at full size.
    void setLight(bool on);
    /// Throws sparks and confetti from the centre.
    void burst();
    /// Switches the light on, swings the prize and gives the hand a nudge, if vibration is on or `alwaysNudge`.
    void present(Node& prize, bool alwaysNudge = false);

private:
    Node* window_;
    Node* spinnerImageRect;
    Particles* particles;
};

}  // namespace solvary
