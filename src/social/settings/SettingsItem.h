#pragma once

#include "foundation/kit/Kit.h"

namespace solvary {

/// One entry of the settings: an icon and a text, with a switch or an arrow at its end.
class SettingsItem : public Button {
public:
    /// What a tap on the entry does.
    enum class SettingsItemType {
        Music = 0,
        Sound_Effects = 1,
        Rate_Us = 4,
        More_Games = 5,
        Contact_Us = 6,
        Like_FB = 7,
        Follow_Insta = 8,
        Follow_Twitter = 9,
        View_Privacy_Policy = 10,
        Request_Your_Data = 11,
        Delete_Your_Data = 12,
        Hide_Your_Data = 13,
        Turn_Off_Consent = 14,
        VideoAd = 16,
        Vibration = 17,
        Themes = 18,
        GameReset = 19,
        Terms = 20,
        PlayHelp = 21,
        ScoreHelp = 22,
        PowerUpHelp = 23,
    };
    static constexpr float width = 980;

    SettingsItem(Handler handler, Sprite icon, std::string text, Color ink);
    /// An entry of that type, which tells `onTap` when it is pressed.
    SettingsItem(SettingsItemType itemType, std::function<void(SettingsItem&)> onTap, Sprite icon, std::string text,
                 Color ink);
    static std::string nameOf(SettingsItemType type);

    SettingsItemType itemType = SettingsItemType::More_Games;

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
