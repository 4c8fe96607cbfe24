#pragma once

#include "platform/engine/CutOutMask.h"
#include "platform/engine/Easing.h"

namespace solvary {

/// Shades everything but the play area.
class TutorialMask : public CutOutMask {
public:
    TutorialMask();

    /// Closes in on that world rectangle.
    void Set(const Rect& area);
    /// Follows the area at once, after the window has changed.
    void moveTo(const Rect& area);
    /// Opens up again.
    void HideCutout();
    /// Fades away for good.
    void Hide();

private:
    void scaleCutout(float to, Ease ease);
    void showCutout();

    Rect cutout;
    float cutoutScale;
};

}  // namespace solvary
