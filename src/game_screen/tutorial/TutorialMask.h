#pragma once

#include "platform/engine/CutOutMask.h"
#include "platform/engine/Easing.h"

namespace solvary {

/// Shades everything but its cut-out. Fingers pass only through the cut-out, and only once it has closed in.
class TutorialMask : public CutOutMask {
public:
    /// How much larger a cut-out is than what it shows.
    static constexpr Vec2 clearance{10, 10};

    TutorialMask();

    /// Closes in on a cut-out of that size, a little above that world position.
    void Set(Vec2 worldPosition, Vec2 size, bool isCircular);
    /// Closes in on that node's rectangle.
    void Set(const Node& shown, bool isCircular);
    /// The top of the cut-out, for a text to stand on.
    float getTextYPos() const { return cutout.max.y; }
    /// Opens up again.
    void HideCutout();
    /// Fades away, and then waits out of sight.
    void Hide();

    bool contains(Vec2 local) const override;

private:
    void closeIn(const Rect& area, bool isCircular);
    void scaleCutout(float to, Ease ease, Action then);
    void showCutout();

    Node& circularFrame;
    Rect cutout;
    float cutoutScale;
    /// While it is off the mask stops every finger.
    bool unmaskRaycastFilter = false;
};

}  // namespace solvary
