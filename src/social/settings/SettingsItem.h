#pragma once

#include "foundation/kit/Kit.h"

namespace solvary {

/// One entry of the settings: an icon and a text, with a switch or an arrow at its end.
class SettingsItem : public Button {
public:
    static constexpr float width = 980;

    SettingsItem(Handler handler, Sprite icon, std::string text, Color ink);

    void setContent(Sprite icon, std::string text);
    /// Makes the entry a switch. `icon` is the name of its two pictures without their "_on" and "_off".
    void setSwitch(const std::string& icon, bool isOn);

private:
    Image* icon_;
    Label* label;
    Image* arrow;
    kit::Switch* toggle;
};

}  // namespace solvary
