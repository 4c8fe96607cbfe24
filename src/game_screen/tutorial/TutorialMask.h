#pragma once

#include "platform/engine/CutOutMask.h"
#include "platform/engine/Easing.h"

namespace solvary {

/// Shades everything but the play area.
class TutorialMask : public CutOutMask {
public:
    /// How much larger a cut-out is than what it shows.
    static constexpr Vec2 clearance{10, 10};

    TutorialMask();

    /// Closes in on that world rectangle.
    void Set(const Rect& area, bool isCircular = false);
    void Set(const Node& shown, bool isCircular);
    /// The top of the cut-out, for a text to stand on.
    float getTextYPos() const { return cutout.max.y; }
    /// Follows the area at once, after the window has changed.
    void moveTo(const Rect& area);
    /// Opens up again.
    void HideCutout();
    /// Fades away for good.
    void Hide();

private:
    void scaleCutout(float to, Ease ease);
    void showCutout();

    Node& circularFrame;
    Rect cutout;
    float cutoutScale;
};

}  // namespace solvary
