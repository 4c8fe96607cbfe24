#pragma once

#include <vector>

#include "foundation/records/GameSettings.h"
#include "platform/engine/ScrollView.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"
#include "social/settings/OutsideLinks.h"
#include "social/settings/PrivacyActions.h"
#include "social/settings/SettingsItem.h"

namespace solvary {

/// The player's switches, the links out of the game, the reset and the privacy actions.
class Settings : public ScreenOf<SettingsData> {
public:
    using AppType = solvary::AppType;

    void CopyToClipBoard(const std::string& text);
    void onVideoPop(bool giveReward);

private:
    void build() override;
    void buildNotice();
    void addGameEntries();
    void addContactEntries();
    void addPrivacyEntries();
    void addHeading(const std::string& text);
    SettingsItem& addEntry(SettingsItem::SettingsItemType itemType, Sprite icon, std::string text, Color ink);
    void onSettingsItemClick(const SettingsItem& item);
    void onBtnVersionClick();

    void onOpen() override;
    void refresh();

    void toggleMusicSettings();
    void toggleSoundSettings();
    void toggleVibrationSettings();
    /// Fades in, and out again after two seconds of real time.
    void ShowNotification(const std::string& msg);
    void ResetNotification();
    void askToReset();
    void onBtnPrivacyPolicySettingsClick();

    ScrollView* scrollView = nullptr;
    kit::Stack* list = nullptr;
    SettingsItem* music = nullptr;
    SettingsItem* soundEffects = nullptr;
    SettingsItem* vibration = nullptr;
    SettingsItem* hideData = nullptr;
    SettingsItem* adConsent = nullptr;
    /// The privacy entries by number: request, delete, hide, consent, privacy settings.
    std::vector<SettingsItem*> policyBtns;
    Label* versionText = nullptr;
    OutsideLinks* links = nullptr;
    Image* notiImg = nullptr;
    Label* notiTxt = nullptr;
    /// A notice is showing.
    bool active = false;
    PrivacyActions privacy{[this] { refresh(); }};
};

}  // namespace solvary
