#include "game_screen/tutorial/TutorialMask.h"

#include "foundation/kit/Kit.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

/// The scale at which the cut-out is larger than any screen.
constexpr float wideOpen = 3;
constexpr float cornerRadius = 70;
constexpr float scaleSeconds = 1;
constexpr float fadeSeconds = 0.5f;

}  // namespace

TutorialMask::TutorialMask()
    : CutOutMask(kit::palette::dimmer.withAlpha(0.55f)),
      circularFrame(kit::icon(*this, "ui/circle_ring", 0)),
      cutoutScale(wideOpen) {
    fillParent();
    setActive(false);
}

void TutorialMask::Set(const Node& shown, bool isCircular) {
    const Rect area = shown.worldRect();
    Set(Rect::around(area.centre(), area.size() + clearance), isCircular);
}

void TutorialMask::Set(const Rect& area, bool isCircular) {
    circularFrame.setActive(isCircular);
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
    const Rect hole = Rect::around(toLocal(cutout.centre()), cutout.size() * cutoutScale);
    setHole(hole, circularFrame.isActive() ? std::min(hole.size().x, hole.size().y) / 2 : cornerRadius);
    // Scaled, not resized, so that its picture is drawn only once.
    circularFrame.place(hole.centre(), cutout.size());
    circularFrame.setScale(cutoutScale);
}

}  // namespace solvary
