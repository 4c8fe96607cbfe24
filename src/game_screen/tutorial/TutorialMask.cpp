/*
 * Dims the screen around one rectangular or round hole and decides which points the layer catches.
 * Both Set overloads lead to closeIn, which stores the area in world space and lets the hole
 * shrink from ten times its size. scaleCutout animates the shared scale, and showCutout works out
 * the hole and its ring from the stored area and that scale.
 */
#include "game_screen/tutorial/TutorialMask.h"

#include "foundation/kit/Kit.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

/// The scale at which the cut-out starts, and to which it opens again.
constexpr float wideOpen = 10;
/// How far above its position a cut-out stands.
constexpr float raise = 18;
constexpr Vec2 parkedAt{5000, 5000};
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

void TutorialMask::Set(Vec2 worldPosition, Vec2 size, bool isCircular) {
    closeIn(Rect::around(worldPosition + Vec2{0, raise}, size), isCircular);
}

void TutorialMask::Set(const Node& shown, bool isCircular) {
    const Rect area = shown.worldRect();
    closeIn(Rect::around(area.centre(), area.size() + clearance), isCircular);
}

void TutorialMask::closeIn(const Rect& area, bool isCircular) {
    setPosition({});
    setAlpha(1);
    setActive(true);
    circularFrame.setActive(isCircular);
    unmaskRaycastFilter = false;
    cutout = area;
    cutoutScale = wideOpen;
    showCutout();
    scaleCutout(1, Ease::InSine, [this] { unmaskRaycastFilter = true; });
}

void TutorialMask::HideCutout() {
    unmaskRaycastFilter = false;
    scaleCutout(wideOpen, Ease::OutSine, {});
}

// The node stays active after the fade and is only moved far away; closeIn undoes both by
// resetting position and alpha.
void TutorialMask::Hide() {
    tween::alpha(*this, 0, fadeSeconds).then([this] { setPosition(parkedAt); });
}

bool TutorialMask::contains(Vec2 local) const {
    // Until the filter is on, the whole rectangle counts as mask, hole included, so a tap during
    // the closing second does not get through.
    return unmaskRaycastFilter ? CutOutMask::contains(local) : rect().contains(local);
}

void TutorialMask::scaleCutout(float to, Ease ease, Action then) {
    // Fading runs on this same node, so a new cut-out also ends a fade under way, which would
    // otherwise go on to dim and park the mask.
    tween::cancel(*this);
    auto& scaling = tween::value(*this, cutoutScale, to, scaleSeconds, [this](float scale) {
        cutoutScale = scale;
        showCutout();
    });
    scaling.ease(ease);
    if (then) scaling.then(std::move(then));
}

void TutorialMask::showCutout() {
    const Rect hole = Rect::around(toLocal(cutout.centre()), cutout.size() * cutoutScale);
    // A round hole takes half its shorter side: 200 by 100 at scale 1 gives a radius of 50.
    setHole(hole, circularFrame.isActive() ? std::min(hole.size().x, hole.size().y) / 2 : cornerRadius);
    // Scaled, not resized, so that its picture is drawn only once.
    circularFrame.place(hole.centre(), cutout.size());
    circularFrame.setScale(cutoutScale);
}

}  // namespace solvary
