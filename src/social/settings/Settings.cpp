#include "social/settings/Settings.h"

#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/AdMediation.h"
#include "services/adverts/ApplovinManager.h"
#include "shell/Diamonds.h"
#include "shell/pause/GameReset.h"
#include "shell/pause/SoundSwitches.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {
namespace {

using Policy = Texts::PolicyContents;
using namespace kit::palette;

}  // namespace

void Settings::build() {
    scrollView = &kit::page(*this, "SETTINGS", HANDLER(OnBtnBack)).add<ScrollView>();
    scrollView->fillParent();
    list = &kit::column(scrollView->content(), kit::space::xs);
    addGameEntries();
    addContactEntries();
    addPrivacyEntries();
    kit::label(*list, "Version " + globals().AppVersion, kit::type::caption, {}, {SettingsItem::width, 110});

    links = &add<OutsideLinks>();
    notice = &add<Notification2>();
}

void Settings::addGameEntries() {
    addHeading("GAME");
    music = &addEntry("Music", {}, "Music", violet, [this] { toggleMusicSettings(); });
    soundEffects = &addEntry("Sound_Effects", {}, "Sound Effects", violet, [this] { toggleSoundSettings(); });
    vibration = &addEntry("Vibration", {}, "Vibration", violet, [this] { toggleVibrationSettings(); });
    addEntry("PowerUpHelp", "icons/help", "Power-ups", violet,
             [] { screens().pushScreen(ScreenType::PowerupsHelpScreen, PowerupsHelpScreenData{}); });
    addEntry("GameReset", "icons/restart", "Reset Game", red, [this] { askToReset(); });
}

void Settings::addContactEntries() {
    addHeading("KEEP IN TOUCH");
    addEntry("Rate_Us", "icons/star", "Rate Us", blue, [this] { links->open(Constants::storeAppUrl()); });
    addEntry("Contact_Us", "icons/mail", "Contact Us", blue, [this] { links->mailSupport(); });
    addEntry("Like_FB", "icons/like", "Like us on Facebook", blue, [this] { links->OpenFacebookPage(); });
    addEntry("Follow_Insta", "icons/camera", "Follow us on Instagram", blue, [this] { links->OpenInstagramPage(); });
    addEntry("Follow_Twitter", "icons/chat", "Follow us on Twitter", blue, [this] { links->OpenTwitterPage(); });
}

void Settings::addPrivacyEntries() {
    addHeading("PRIVACY");
    addEntry("View_Privacy_Policy", "icons/shield", "Privacy Policy", green,
             [this] { links->open(Constants::privacyPolicyUrl()); });
    addEntry("Terms", "icons/document", "Terms of Service", green, [this] { links->open(Constants::termsUrl()); });
    SettingsItem& requestData = addEntry("Request_Your_Data", "icons/download", Policy::requestTitle, green,
                                         [this] { privacy.onBtnRequestData(); });
    hideData = &addEntry("Hide_Your_Data", {}, "", green, [this] { privacy.onBtnHideAndShowData(); });
    adConsent = &addEntry("Turn_Off_Consent", {}, "", green, [this] { privacy.onBtnTargetAds(); });
    SettingsItem& privacySettings =
        list->add<SettingsItem>(HANDLER(onBtnPrivacyPolicySettingsClick), "icons/settings", "Privacy Settings", green);
    SettingsItem& deleteData =
        addEntry("Delete_Your_Data", "icons/trash", Policy::deleteTitle, red, [this] { privacy.onBtnDeleteData(); });
    policyBtns = {&requestData, &deleteData, hideData, adConsent, &privacySettings};
}

void Settings::addHeading(const std::string& text) {
    kit::label(*list, text, kit::type::caption.aligned(TextAnchor::LowerLeft), {},
               {SettingsItem::width - kit::space::m, 80});
}

SettingsItem& Settings::addEntry(const std::string& itemType, Sprite icon, std::string text, Color ink, Action onTap) {
    const auto onSettingsItemClick = [itemType, onTap] {
        playClick();
        log::debug("{}", itemType);
        onTap();
    };
    return list->add<SettingsItem>(Handler{"onSettingsItemClick:" + itemType, onSettingsItemClick}, std::move(icon),
                                   std::move(text), ink);
}

void Settings::onOpen() {
    constexpr std::size_t alwaysShown = 1;
    constexpr std::size_t outsideRegion = 3;
    constexpr std::size_t insideRegion = 4;
    const bool isInGdprRegion = AdMediation::instance().consentGeography() == ConsentGeography::Gdpr;
    const bool isPrivacyApplied = ProfileWriter::instance().isPrivacyApplied();
    for (SettingsItem* button : policyBtns) button->setActive(isPrivacyApplied || isInGdprRegion);
    policyBtns[alwaysShown]->setActive(true);
    // In that region the advert service keeps the consent itself, behind its own settings.
    if (isInGdprRegion) {
        policyBtns[insideRegion]->setActive(true);
        policyBtns[outsideRegion]->setActive(false);
    } else if (isPrivacyApplied) {
        policyBtns[insideRegion]->setActive(false);
        policyBtns[outsideRegion]->setActive(true);
    }

    refresh();
    scrollView->setContentLength(list->size().y);
    scrollView->setOffset(0);
}

void Settings::refresh() {
    const auto& settings = globals().gameSettings;
    music->setSwitch("icons/music", settings.music);
    soundEffects->setSwitch("icons/sound", settings.sounds);
    vibration->setSwitch("icons/vibration", settings.vibrate);

    const bool isHidden = PrivacyActions::isHidden();
    hideData->setContent(isHidden ? "icons/eye" : "icons/eye_off", isHidden ? Policy::showTitle : Policy::hideTitle);
    adConsent->setContent("icons/video",
                          PrivacyActions::hasAdConsent() ? Policy::consentTurnOFFTitle : Policy::consentTurnONTitle);
}

void Settings::toggleMusicSettings() {
    flipSetting(&GameSettings::music);
    refresh();
}

void Settings::toggleSoundSettings() {
    flipSetting(&GameSettings::sounds);
    ApplovinManager::instance().setMuted(!globals().gameSettings.sounds);
    refresh();
}

void Settings::toggleVibrationSettings() {
    flipSetting(&GameSettings::vibrate);
    refresh();
}

void Settings::askToReset() {
    screens().pushScreen(
        ScreenType::ChoiceDialogSmallTwoBtns,
        ChoiceDialogSmallTwoBtnsData{
            .title = "RESET GAME",
            .message = "Are you sure you want to reset your game?\n This will set your current score to zero.",
            .buttonTexts = {"YES", "NO"},
            .buttonColors = {ButtonColor::Red, ButtonColor::Green},
            .buttonCallbacks = {[playTime = data.playTime] { resetGame(playTime); }, {}}});
}

void Settings::onBtnPrivacyPolicySettingsClick() {
    playClick();
    privacy.showConsentFlow();
}

void Settings::onVideoPop(bool giveReward) {
    if (giveReward) diamonds::grantVideoReward({});
}

void Settings::CopyToClipBoard(const std::string& text) {
    device().setClipboard(text);
    log::debug("Text copied to clipboard: {}", text);
    ShowNotification("Text copied to clipboard");
}

void Settings::ShowNotification(const std::string& msg) {
    constexpr float seconds = 1.5f;
    if (!notice->isActive()) notice->show(msg, seconds);
}

}  // namespace solvary
