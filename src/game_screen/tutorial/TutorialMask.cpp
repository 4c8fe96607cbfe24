#include "game_screen/tutorial/TutorialMask.h"

#include "foundation/kit/Style.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

/// The scale at which the cut-out is larger than any screen.
constexpr float wideOpen = 3;
constexpr float cornerRadius = 70;
constexpr float scaleSeconds = 1;
constexpr float fadeSeconds = 0.5f;

}  // namespace

TutorialMask::TutorialMask() : CutOutMask(kit::palette::dimmer.withAlpha(0.55f)), cutoutScale(wideOpen) {
    fillParent();
    setActive(false);
}

void TutorialMask::Set(const Rect& area) {
    setActive(true);
    moveTo(area);
    scaleCutout(1, Ease::InSine);
}

void TutorialMask::moveTo(const Rect& area) {
    cutout = area;
    showCutout();
}

void TutorialMask::HideCutout() {
    scaleCutout(wideOpen, Ease::OutSine);
}

void TutorialMask::Hide() {
    setTouchable(false);
    tween::alpha(*this, 0, fadeSeconds).then([this] { setActive(false); });
}

void TutorialMask::scaleCutout(float to, Ease ease) {
    tween::cancel(*this);
    tween::value(*this, cutoutScale, to, scaleSeconds, [this](float scale) {
        cutoutScale = scale;
        showCutout();
    }).ease(ease);
}

void TutorialMask::showCutout() {
    setHole(Rect::around(toLocal(cutout.centre()), cutout.size() * cutoutScale), cornerRadius);
}

}  // namespace solvary
