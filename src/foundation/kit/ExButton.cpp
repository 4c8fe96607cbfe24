/*
 * Builds a button from a sliced face and a row of icon, text and icon, and arranges both in one
 * layout pass. Setters, resizes and state changes end in that pass, which works everything out
 * afresh from the present size, ink, sprites and press state. Nothing is adjusted step by step, so
 * the setters can be called in any order.
 */
#include "foundation/kit/ExButton.h"

#include <algorithm>

#include "foundation/kit/Style.h"
#include "platform/Text.h"

namespace solvary::kit {
namespace {

constexpr float largestCorner = 64;
/// Shares of the corner, as the button's art has them.
constexpr float lipShare = 18.f / 64;
constexpr float sinkShare = 12.f / 64;

}  // namespace

ExButton::ExButton(Handler handler, std::string text, Color ink, Sprite icon, Sprite trailingIcon)
    : Button(std::move(handler)),
      ink_(ink),
      face(&add<Image>()),
      content_(&add()),
      leading(&content_->add<Image>(std::move(icon))),
      label_(&content_->add<Label>(std::move(text), type::heading)),
      trailing(&content_->add<Image>(std::move(trailingIcon))) {
    setPressScale(1);
    face->fillParent();
}

void ExButton::setText(std::string text) {
    label_->setText(std::move(text));
    layOut();
}

void ExButton::setPrice(int diamonds) {
    setText(text::grouped(diamonds));
}

void ExButton::setIcon(Sprite icon) {
    leading->setSprite(std::move(icon));
    layOut();
}

void ExButton::setTrailingIcon(Sprite icon) {
    trailing->setSprite(std::move(icon));
    layOut();
}

void ExButton::setInk(Color ink) {
    ink_ = ink;
    layOut();
}

void ExButton::onStateChange() {
    layOut();
}

void ExButton::layOut() {
    // Half of either side caps the corner: a button of 520 x 140 gets 64, one of 124 x 130 gets
    // 62.
    const float corner = std::min({largestCorner, size().x / 2, size().y / 2});
    const Color ink = isInteractable() ? ink_ : palette::grey;
    face->setSprite(Sprite(isPressed() ? "ui/button_down" : "ui/button").inked(ink));
    face->setSliced(corner);

    const float faceHeight = size().y - corner * lipShare;
    // With a corner of 64 the content sits 9 above the middle, which clears the lip, and 3 below
    // it while pressed.
    content_->place({0, corner * (lipShare / 2 - (isPressed() ? sinkShare : 0))}, {size().x, faceHeight});
    content_->setAlpha(isInteractable() ? 1 : 0.6f);

    const bool hasText = !label_->text().empty();
    const float iconSide = std::min(faceHeight, size().x) * 0.62f;
    const float gap = hasText ? iconSide * 0.22f : 0;
    const float before = leading->sprite() ? iconSide + gap : 0;
    const float after = trailing->sprite() ? iconSide + gap : 0;
    label_->setStyle(type::heading.sized(faceHeight * 0.49f).outlined(lerp(ink, palette::ink, 0.5f), 0.045f));
    // The text gets what the icons and margins leave over, up to its preferred width and down to
    // 0.
    const float textWidth = std::clamp(size().x - corner * 0.8f - before - after, 0.f, label_->preferredSize().x);

    // The row is centred as a whole, so a lone leading icon pushes the label right by half of
    // `before`.
    const float half = (before + textWidth + after) / 2;
    label_->place({(before - after) / 2, 0}, {textWidth, faceHeight * 0.9f});
    leading->place({iconSide / 2 - half, 0}, {iconSide, iconSide});
    trailing->place({half - iconSide / 2, 0}, {iconSide, iconSide});
    for (Image* image : {leading, trailing}) image->setActive(static_cast<bool>(image->sprite()));
}

}  // namespace solvary::kit
