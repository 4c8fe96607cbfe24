/*
 * Draws a dialog's panel round a column of content and keeps the two in step. The constructor adds
 * the shadow, panel, band and close button to the frame, and each resize of the column then sets
 * the frame's size and scale again. That scale is remembered, because the pop-in animation grows
 * towards it.
 */
#include "foundation/kit/Dialog.h"

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Stage.h"

namespace solvary::kit {
namespace {

constexpr float corner = 64;
constexpr float bandHeight = 150;
constexpr float padding = 60;
constexpr float width = space::dialog + 2 * padding;
constexpr Vec2 closeSize{104, 110};

}  // namespace

Dimmer::Dimmer() {
    setColor(palette::dimmer);
    setTouch(Touch::Block);
}

void Dimmer::draw(Painter& painter) const {
    // The length of the x axis is the scale of the node on screen: at 0.4 the dimmer has 40% of
    // its strength. The limit holds when a pop-up overshoots its full size.
    painter.wholeCanvas(color().faded(std::min(1.f, length(worldTransform().xAxis))));
}

float tallScreenScale() {
    // A screen twice as tall as it is wide gives about 0.89.
    return std::min(1.f, 16.f / 9 / stage().aspectRatio());
}

Dialog::Dialog(Node& frame, std::optional<std::string> title, Handler close)
    : Stack(Axis::Down, space::m), frame_(frame), bandRoom(title ? bandHeight : 0) {
    frame.setTouch(Touch::Block);
    sliced(frame, "ui/shadow", 2 * corner, {}, {}).fillParent({-50, -30, -50, -76});
    sliced(frame, "ui/panel", corner, {}, {}).fillParent();

    band = &sliced(frame, {}, corner, {}, {width, bandHeight});
    band->pin(anchor::top, {0, -bandHeight / 2});
    // The band and its label are built even without a title, only hidden, so the other methods can
    // use them unchecked.
    band->setActive(title.has_value());
    setBandInk(palette::violet);
    snow = &image(*band, "ui/winter", {0, bandHeight / 2 + 8}, {width + 20, 143});
    snow->setActive(false);
    title_ = &label(*band, std::move(title).value_or(""), type::title, {0, 2},
                    {width - 2 * closeSize.x, bandHeight - space::m});

    const bool closes = static_cast<bool>(close.action);
    close_ = &frame.addAt<ExButton>({}, closeSize, std::move(close), "", palette::red, "icons/close");
    close_->pin(anchor::topRight, {-26, -26});
    close_->setActive(closes);

    // The band takes its room from the top alone, so the column sits half of that below the
    // middle.
    setY(-bandRoom / 2);
}

void Dialog::setBandInk(Color ink) {
    band->setSprite(Sprite("ui/band").inked(ink));
}

void Dialog::keepSizeOnTallScreens() {
    shrinksOnTallScreens = false;
    fit();
}

void Dialog::fit() {
    frame_.setSize({width, bandRoom + size().y + 2 * padding});
    const float room = stage().canvasSize().y - space::banner - 2 * space::l;
    // The smaller limit wins: with room for 1500 and a frame of 2000 the scale is 0.75, even if
    // the screen's shape would allow 0.89.
    const float scale = std::min(shrinksOnTallScreens ? tallScreenScale() : 1, room / frame_.size().y);
    // Left alone when unchanged, so that a resize during the pop-in does not flash the panel at
    // full size.
    if (scale != std::exchange(fittedScale, scale)) frame_.setScale(scale);
}

void Dialog::popIn(float seconds, float delay) {
    tween::cancel(frame_, true);
    // The fitted scale is read at each step, so a change during the animation still leads to the
    // right size.
    tween::value(frame_, 0, 1, seconds, [this](float t) { frame_.setScale(t * fittedScale); })
        .ease(Ease::OutBack)
        .delay(delay);
    // Hides the panel at once, also while the delay runs.
    frame_.setScale(0);
}

}  // namespace solvary::kit
