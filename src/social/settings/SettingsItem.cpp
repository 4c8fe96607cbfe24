#include "social/settings/SettingsItem.h"

namespace solvary {

SettingsItem::SettingsItem(Handler handler, Sprite icon, std::string text, Color ink) : Button(std::move(handler)) {
    setSize({width, 132});
    setPressScale(0.98f);
    kit::card(*this, {}, size());

    auto& disc = kit::icon(*this, "ui/circle", 84);
    disc.setColor(ink);
    disc.pin(anchor::left, {74, 3});
    icon_ = &kit::icon(disc, std::move(icon), 56);
    label = &kit::label(*this, std::move(text), kit::type::body.aligned(TextAnchor::MiddleLeft), {-30, 3}, {640, 80});

    arrow = &kit::icon(*this, "icons/forward", 44);
    arrow->setColor(kit::palette::muted);
    arrow->pin(anchor::right, {-60, 3});
    // The whole entry takes the press; the switch only shows the state.
    toggle = &add<kit::Switch>(Handler{});
    toggle->setTouch(Touch::None);
    toggle->setInteractable(false);
    toggle->pin(anchor::right, {-110, 3});
    toggle->setActive(false);
}

void SettingsItem::setContent(Sprite icon, std::string text) {
    icon_->setSprite(std::move(icon));
    label->setText(std::move(text));
}

void SettingsItem::setSwitch(const std::string& icon, bool isOn) {
    icon_->setSprite(icon + (isOn ? "_on" : "_off"));
    arrow->setActive(false);
    toggle->setActive(true);
    toggle->setOn(isOn);
}

}  // namespace solvary
