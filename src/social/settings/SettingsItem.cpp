/*
 * Lays out one settings entry as a single pressable card and switches its right end between an
 * arrow and a switch. Both constructors share one layout; the typed one also reports the pressed
 * entry to its callback. setContent and setSwitch change the entry afterwards without rebuilding
 * it.
 */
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

    // Entries start with the arrow shown and the switch hidden; setSwitch reverses the two.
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

// The handler's name carries the type, for example "onSettingsItemClick:Music". Its callback
// captures this entry, so the entry must stay at the same address for as long as it can be
// pressed.
SettingsItem::SettingsItem(SettingsItemType itemType, std::function<void(SettingsItem&)> onTap, Sprite icon,
                           std::string text, Color ink)
    : SettingsItem(Handler{"onSettingsItemClick:" + nameOf(itemType), [this, onTap] { onTap(*this); }}, std::move(icon),
                   std::move(text), ink) {
    // Set in the body because a delegating constructor cannot also initialise members; until here
    // the field holds its default, More_Games.
    this->itemType = itemType;
}

std::string SettingsItem::nameOf(SettingsItemType type) {
    using enum SettingsItemType;
    switch (type) {
        case Music: return "Music";
        case Sound_Effects: return "Sound_Effects";
        case Rate_Us: return "Rate_Us";
        case More_Games: return "More_Games";
        case Contact_Us: return "Contact_Us";
        case Like_FB: return "Like_FB";
        case Follow_Insta: return "Follow_Insta";
        case Follow_Twitter: return "Follow_Twitter";
        case View_Privacy_Policy: return "View_Privacy_Policy";
        case Request_Your_Data: return "Request_Your_Data";
        case Delete_Your_Data: return "Delete_Your_Data";
        case Hide_Your_Data: return "Hide_Your_Data";
        case Turn_Off_Consent: return "Turn_Off_Consent";
        case VideoAd: return "VideoAd";
        case Vibration: return "Vibration";
        case Themes: return "Themes";
        case GameReset: return "GameReset";
        case Terms: return "Terms";
        case PlayHelp: return "PlayHelp";
        case ScoreHelp: return "ScoreHelp";
        case PowerUpHelp: return "PowerUpHelp";
    }
    // Reached only by a value outside the enum's names, which is given as its number: 15 yields
    // "15".
    return std::to_string(static_cast<int>(type));
}

void SettingsItem::setContent(Sprite icon, std::string text) {
    icon_->setSprite(std::move(icon));
    label->setText(std::move(text));
}

// With "icons/music" and true the picture becomes "icons/music_on", with false "icons/music_off".
// Safe to repeat: later calls just change the picture and the position.
void SettingsItem::setSwitch(const std::string& icon, bool isOn) {
    icon_->setSprite(icon + (isOn ? "_on" : "_off"));
    arrow->setActive(false);
    toggle->setActive(true);
    toggle->setOn(isOn);
}

}  // namespace solvary
