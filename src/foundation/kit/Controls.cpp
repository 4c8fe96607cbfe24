/*
 * Builds small controls out of sprites and labels. Each constructor lays out the parts and keeps
 * pointers to those that change, and later updates touch only these.
 */
#include "foundation/kit/Controls.h"

#include "foundation/kit/Kit.h"
#include "platform/Text.h"

namespace solvary::kit {

DiamondCounter::DiamondCounter(Handler handler) : Button({}) {
    // Read before the handler is moved away in the next line.
    const bool opensShop = static_cast<bool>(handler.action);
    setHandler(std::move(handler));
    setTouch(opensShop ? Touch::Press : Touch::None);
    setInteractable(opensShop);
    setSize(defaultSize);

    well(*this, {}, defaultSize).fillParent();
    // Inside this class the members label and icon hide the kit's functions of those names, hence
    // the prefix.
    label_ = &kit::label(*this, "0", type::body.sized(52).counting());
    label_->fillParent({.left = 92, .right = opensShop ? 88 : space::s});
    icon_ = &kit::icon(*this, "icons/diamond", 104);
    icon_->pin(anchor::left, {36, 0});
    if (!opensShop) return;

    auto& plus = sliced(*this, Sprite("ui/button").inked(palette::green), 36, {}, {72, 74});
    plus.pin(anchor::right, {-46, 0});
    kit::icon(plus, "icons/plus", 44, {0, 5});
}

void DiamondCounter::setAmount(int diamonds) {
    label_->setText(text::grouped(diamonds));
}

Switch::Switch(Handler handler) : Toggle(std::move(handler)) {
    setSize({150, 80});
    track = &sliced(*this, "ui/round", 40, {}, size());
    knob = &icon(*this, "ui/circle", 64);
    // Gives the first look, and needs both parts to exist.
    refresh();
}

void Switch::refresh() {
    track->setColor(isOn() ? palette::green : palette::ink);
    knob->setColor(isOn() ? palette::text : palette::muted);
    knob->setX(isOn() ? 35 : -35);
}

ProgressBar::ProgressBar(Vec2 size, Color ink) {
    setSize(size);
    sliced(*this, "ui/round", size.y / 2, {}, size).setColor(palette::ink);
    // Four units smaller on every side, with the corners reduced to match.
    bar = &sliced(*this, "ui/round", size.y / 2 - 4, {}, size - Vec2{8, 8});
    bar->setGradient(lerp(ink, Color::white(), 0.3f), ink);
    setProgress(0);
}

void ProgressBar::setProgress(float share) {
    // Anything shorter than its two round ends would lose its shape.
    const float least = bar->size().y / bar->size().x;
    // A bar of 200 by 40 has a least share of 0.2, so half progress fills 0.6 of it. Zero or less
    // empties it.
    bar->setFillAmount(share > 0 ? lerp(least, 1, share) : 0);
}

}  // namespace solvary::kit
