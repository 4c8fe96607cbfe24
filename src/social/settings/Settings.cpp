/*
 * Builds the settings list, routes its taps and keeps what it shows in step with the stored
 * settings. build creates the entries and keeps pointers to those that change later; onOpen
 * decides which privacy entries show, and refresh rewrites switches, icons and titles from the
 * global settings and PrivacyActions. Taps on typed entries meet in onSettingsItemClick, which
 * flips a setting, opens a link, asks about a reset or hands over to the privacy actions. Those
 * call refresh when they end, so the titles follow the new state. Copying text raises a short
 * notice, one at a time.
 */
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
using Type = SettingsItem::SettingsItemType;
using namespace kit::palette;

}  // namespace

void Settings::build() {
    scrollView = &kit::page(*this, "SETTINGS", HANDLER(OnBtnBack)).add<ScrollView>();
    scrollView->fillParent();
    list = &kit::column(scrollView->content(), kit::space::xs);
    addGameEntries();
    addContactEntries();
    addPrivacyEntries();
    // Pressed, the version goes to the clipboard, for a message to support.
    auto& version = list->addAt<Button>({}, {SettingsItem::width, 110}, HANDLER(onBtnVersionClick));
    // Created blank, since onOpen fills it in; the button's click copies whatever text stands
    // here.
    versionText = &kit::label(version, "", kit::type::caption, {}, version.size());

    links = &add<OutsideLinks>();
    buildNotice();
}

// The notice hangs on the screen itself and not on the scrolled list, so it keeps its place near
// the bottom while the list moves. Picture and text are built once and reused: ShowNotification
// fills them, and ResetNotification leaves them blank and transparent until then.
void Settings::buildNotice() {
    constexpr float widestText = 860;
    auto& place = add<Node>();
    place.pin(anchor::bottom, {0, kit::space::banner + 200});
    notiImg = &kit::sliced(place, "ui/round", 56, {}, {});
    notiImg->setColor(kit::palette::dimmer.withAlpha(1));
    notiTxt = &kit::label(place, "", kit::type::body.wrapped().outlined(kit::palette::dimmer.withAlpha(1), 0.15f), {},
                          {widestText, 0});
    notiTxt->setAutoHeight(kit::type::body.size, 3 * kit::type::body.size);
    ResetNotification();
}

void Settings::addGameEntries() {
    addHeading("GAME");
    // The three switches start without an icon, because refresh picks the "_on" or "_off" picture
    // from the current setting.
    music = &addEntry(Type::Music, {}, "Music", violet);
    soundEffects = &addEntry(Type::Sound_Effects, {}, "Sound Effects", violet);
    vibration = &addEntry(Type::Vibration, {}, "Vibration", violet);
    addEntry(Type::PowerUpHelp, "icons/help", "Power-ups", violet);
    addEntry(Type::GameReset, "icons/restart", "Reset Game", red);
}

void Settings::addContactEntries() {
    addHeading("KEEP IN TOUCH");
    addEntry(Type::Rate_Us, "icons/star", "Rate Us", blue);
    addEntry(Type::Contact_Us, "icons/mail", "Contact Us", blue);
    addEntry(Type::Like_FB, "icons/like", "Like us on Facebook", blue);
    addEntry(Type::Follow_Insta, "icons/camera", "Follow us on Instagram", blue);
    addEntry(Type::Follow_Twitter, "icons/chat", "Follow us on Twitter", blue);
}

void Settings::addPrivacyEntries() {
    addHeading("PRIVACY");
    addEntry(Type::View_Privacy_Policy, "icons/shield", "Privacy Policy", green);
    addEntry(Type::Terms, "icons/document", "Terms of Service", green);
    SettingsItem& requestData = addEntry(Type::Request_Your_Data, "icons/download", Policy::requestTitle, green);
    // Icon and title depend on whether the data is hidden now, so both are left to refresh, as for
    // the consent entry below.
    hideData = &addEntry(Type::Hide_Your_Data, {}, "", green);
    adConsent = &addEntry(Type::Turn_Off_Consent, {}, "", green);
    // This entry has no type of its own. It takes a plain handler, bypasses onSettingsItemClick
    // and therefore plays its own click sound.
    SettingsItem& privacySettings =
        list->add<SettingsItem>(HANDLER(onBtnPrivacyPolicySettingsClick), "icons/settings", "Privacy Settings", green);
    SettingsItem& deleteData = addEntry(Type::Delete_Your_Data, "icons/trash", Policy::deleteTitle, red);
    // onOpen addresses these by position, so the order is part of the contract: 0 request, 1
    // delete, 2 hide, 3 consent, 4 privacy settings. A new entry put anywhere but at the end
    // shifts the numbers there.
    policyBtns = {&requestData, &deleteData, hideData, adConsent, &privacySettings};
}

void Settings::addHeading(const std::string& text) {
    kit::label(*list, text, kit::type::caption.aligned(TextAnchor::LowerLeft), {},
               {SettingsItem::width - kit::space::m, 80});
}

// The entry's callback captures this screen and passes back the pressed item, so one method can
// serve all typed entries and tell them apart by itemType.
SettingsItem& Settings::addEntry(Type itemType, Sprite icon, std::string text, Color ink) {
    return list->add<SettingsItem>(
        itemType, [this](SettingsItem& item) { onSettingsItemClick(item); }, std::move(icon), std::move(text), ink);
}

// Each case returns, and there is no default, so a compiler that checks enum switches can point
// out a newly added type that has no case here.
void Settings::onSettingsItemClick(const SettingsItem& item) {
    playClick();
    log::debug("{}", SettingsItem::nameOf(item.itemType));
    switch (item.itemType) {
        case Type::Music: return toggleMusicSettings();
        case Type::Sound_Effects: return toggleSoundSettings();
        case Type::Vibration: return toggleVibrationSettings();
        case Type::Rate_Us: return links->open(Constants::storeAppUrl());
        case Type::Contact_Us: return links->mailSupport();
        case Type::Like_FB: return links->OpenFacebookPage();
        case Type::Follow_Insta: return links->OpenInstagramPage();
        case Type::Follow_Twitter: return links->OpenTwitterPage();
        case Type::View_Privacy_Policy: return links->open(Constants::privacyPolicyUrl());
        case Type::Terms: return links->open(Constants::termsUrl());
        case Type::Request_Your_Data: return privacy.onBtnRequestData();
        case Type::Delete_Your_Data: return privacy.onBtnDeleteData();
        case Type::Hide_Your_Data: return privacy.onBtnHideAndShowData();
        case Type::Turn_Off_Consent: return privacy.onBtnTargetAds();
        case Type::GameReset: return askToReset();
        case Type::PowerUpHelp: return screens().pushScreen(ScreenType::PowerupsHelpScreen, PowerupsHelpScreenData{});
        // These types have no entry in this list, so a tap on them does nothing beyond the click
        // sound.
        case Type::More_Games:
        case Type::VideoAd:
        case Type::Themes:
        case Type::PlayHelp:
        case Type::ScoreHelp: return;
    }
}

// Works out anew on each opening which privacy entries apply, since region and privacy state may
// differ from last time. With neither the GDPR region nor applied privacy, only number 1, delete,
// stays. In the region, all but 3 show; with privacy applied elsewhere, all but 4.
void Settings::onOpen() {
    constexpr std::size_t alwaysShown = 1;
    constexpr std::size_t outsideRegion = 3;
    constexpr std::size_t insideRegion = 4;
    const bool isInGdprRegion = AdMediation::instance().consentGeography() == ConsentGeography::Gdpr;
    const bool isPrivacyApplied = ProfileWriter::instance().isPrivacyApplied();
    // Sets all five alike first; the lines after it correct single entries, so they have to come
    // later.
    for (SettingsItem* button : policyBtns) button->setActive(isPrivacyApplied || isInGdprRegion);
    // Deleting one's data is offered everywhere, even where the loop has just hidden the other
    // entries.
    policyBtns[alwaysShown]->setActive(true);
    // In that region the advert service keeps the consent itself, behind its own settings.
    if (isInGdprRegion) {
        policyBtns[insideRegion]->setActive(true);
        policyBtns[outsideRegion]->setActive(false);
    } else if (isPrivacyApplied) {
        // Outside the region the game's own consent entry takes the place of the advert service's
        // settings.
        policyBtns[insideRegion]->setActive(false);
        policyBtns[outsideRegion]->setActive(true);
    }

    versionText->setText("Version " + globals().AppVersion);
    refresh();
    // Measured only after entries were shown or hidden and their contents set, so that the scroll
    // range matches the list as it now stands. The offset then returns to the top.
    scrollView->setContentLength(list->size().y);
    scrollView->setOffset(0);
}

// Changes no setting, so it can be called at any time after build. The toggles call it after a
// flip, and the privacy actions through the callback given to them in the header.
void Settings::refresh() {
    const auto& settings = globals().gameSettings;
    music->setSwitch("icons/music", settings.music);
    soundEffects->setSwitch("icons/sound", settings.sounds);
    vibration->setSwitch("icons/vibration", settings.vibrate);

    const bool isHidden = PrivacyActions::isHidden();
    // The entry offers the opposite of the present state: hidden data gets the open eye and the
    // title for showing it, visible data the crossed eye and the title for hiding it.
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
    // Read after the flip, and inverted: turning sounds from on to off leaves the setting false,
    // so adverts are muted with true. Without this call, adverts would not follow the switch.
    ApplovinManager::instance().setMuted(!globals().gameSettings.sounds);
    refresh();
}

void Settings::toggleVibrationSettings() {
    flipSetting(&GameSettings::vibrate);
    refresh();
}

// The play time is copied into the YES callback when the dialog is created, so the reset does not
// depend on this screen's data later. NO has an empty callback.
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

// A video that ended without earning the reward leaves the diamonds as they are.
void Settings::onVideoPop(bool giveReward) {
    if (giveReward) diamonds::grantVideoReward({});
}

void Settings::onBtnVersionClick() {
    CopyToClipBoard(versionText->text());
}

void Settings::CopyToClipBoard(const std::string& text) {
    device().setClipboard(text);
    log::debug("Text copied to clipboard: {}", text);
    // While a notice is up, the text is still copied but no second notice starts, as its fades
    // would run against those of the first.
    if (!active) ShowNotification("Text copied to clipboard");
}

// Runs on one timeline counted from the call: fade in until 0.75 s, fully shown until 2 s, fade
// out until 2.25 s, then reset.
void Settings::ShowNotification(const std::string& msg) {
    constexpr float fadeInSeconds = 0.75f;
    constexpr float pictureAlpha = 0.5f;
    constexpr float shownSeconds = 2;
    constexpr float fadeOutSeconds = 0.25f;

    active = true;
    notiTxt->setText(msg);
    // Sized after the text is set, because the picture wraps the text's preferred size at the
    // label's width, with a margin of l on the left and right and m above and below.
    notiImg->setSize(notiTxt->preferredSize(notiTxt->size().x) + Vec2{2 * kit::space::l, 2 * kit::space::m});
    // ResetNotification deactivated the picture, so it is switched on before its fade begins.
    notiImg->setActive(true);
    tween::fade(*notiImg, pictureAlpha, fadeInSeconds);
    tween::fade(*notiTxt, 1, fadeInSeconds);
    tween::after(*notiImg, shownSeconds, [this] {
        tween::fade(*notiImg, 0, fadeOutSeconds);
        tween::fade(*notiTxt, 0, fadeOutSeconds);
        active = false;
        // Waits for the fade-out to end; blanking at once would cut the text off while it is still
        // visible.
        tween::after(*notiImg, fadeOutSeconds, [this] { ResetNotification(); });
    }).unscaled();
}

void Settings::ResetNotification() {
    notiImg->setColorAlpha(0);
    notiTxt->setColorAlpha(0);
    notiTxt->setText("");
    notiImg->setActive(false);
}

}  // namespace solvary
