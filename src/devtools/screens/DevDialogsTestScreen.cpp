/*
 * Offers a button for nearly every dialog of the game, so that each can be opened without playing
 * up to it, and below them tools that change banners, preferences and the A/B group. build creates
 * the nodes that onOpen and the handlers use later, so it must run first. Most dialog buttons go
 * through opens, which makes the record and pushes the screen at the press; the others have a
 * method of their own. The tools write to the same globals, preferences and profile that the game
 * uses, so their effects outlast this screen.
 */
#include "devtools/screens/DevDialogsTestScreen.h"

#include <array>

#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Preferences.h"
#include "platform/engine/Stage.h"
#include "services/adverts/ApplovinManager.h"
#include "services/prompts/InAppReviewAndroid.h"
#include "services/prompts/PushNotificationsManager.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/PopupRules.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/home/HomeUIManager.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/GameHud.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/screens/data/BoardScreenData.h"
#include "shell/screens/data/GameScreenData.h"
#include "shell/screens/data/MetaScreenData.h"
#include "shell/screens/data/ServicesScreenData.h"
#include "shell/screens/data/SocialScreenData.h"
#include "shell/startup/LocalConfig.h"

namespace solvary {
namespace {

using dev::clicking;

// Shared by the ad break button, which counts it up, and the two buttons that set it to 80 and
// 220.
constexpr const char* tableDaysKey = "TableDays";
// The scene that is loaded again after some changes, and the one in which the A/B group cannot be
// set.
constexpr const char* gameScene = "Game";
// Indexed by uiGlobals().mergeTextAnimType. The length of this list also sets where the cycle
// wraps, so a new caption here adds a step to it.
constexpr std::array animText{"Green", "Yellow", "light Blue"};

/// A button that pushes a screen. Its record is made at the press, from the state of that moment.
template <class MakeRecord>
dev::MenuEntry opens(const char* caption, const char* name, ScreenType type, MakeRecord makeRecord) {
    // The type and the maker are copied into the action, because this function has returned by the
    // time of the press. Whatever the maker itself points to must live as long as the button.
    return {caption, clicking({name, [type, makeRecord] { screens().pushScreen(type, makeRecord()); }})};
}

// Passed by name as the maker for screens that can open with a default record.
template <class Record>
Record blank() {
    return {};
}

/// The milestone as the application manager gives it, with its own reward and cost rather than the economy's. One
/// that has been offered has no record any more; the screens then get an empty one.
MilestoneDef milestone(int exp) {
    return Economy::instance().getBaseMileStoneDef(exp).value_or(MilestoneDef{});
}

auto housePopup(const char* kind) {
    // The lookup waits for the press, so the popup follows the rules in force then. Only the
    // pointer is kept: the text of kind must outlive the button.
    return [kind] { return AdsPopupData{.popupObj = PopupRules::instance().GetPopUpByType(kind)}; };
}

}  // namespace

// Lays out the page from top to bottom: dialogs, the current animation type, tools, then the A/B
// row. Their order of creation is their order in the column.
void DevDialogsTestScreen::build() {
    auto& page = kit::page(*this, "DIALOGS", HANDLER(OnBtnBack));
    diamonds = &page.bar().add<kit::DiamondCounter>();
    diamonds->setScale(0.8f);
    diamonds->pin(anchor::right, {-160, 0});
    // A bare node that only marks where the diamond flight starts; the counter's icon is where it
    // ends.
    diamondSource = &page.addAt({}, {128, 128});

    auto& list = dev::scrollingColumn(page);
    dev::menu(list, dialogEntries(), dev::pageWidth);
    selectedAnimText = &kit::label(list, "", kit::type::body, {}, {dev::pageWidth, 90});
    dev::menu(list, toolEntries(), dev::pageWidth);

    auto& abRow = kit::row(list, kit::space::s);
    // The field and its button share the page width with one gap between them, like two buttons of
    // a menu.
    const Vec2 half{(dev::pageWidth - kit::space::s) / 2, 120};
    auto& group = kit::textField(abRow, half);
    group.placeholder().setText("A/B group");
    // Must be set before the button below is made, since the button takes a copy of it. Both ways
    // of sending the text then run the same code. The reference to the field holds because field
    // and button stand in the same row.
    group.onSubmit = [this, &group] { onBtnABTest(group.text()); };
    kit::button(abRow, "Set group", {"onBtnABTest", group.onSubmit}, kit::palette::violet, half);
}

// The entries that name HANDLER need this screen's own nodes or more than one step. Those made by
// opens only need a record, and where that record reads a member, the maker captures this and sees
// the value at the press.
std::vector<dev::MenuEntry> DevDialogsTestScreen::dialogEntries() {
    using Type = ScreenType;
    return {
        {"Ad break", clicking(HANDLER(OnBtnAdBreak))},
        opens("Power-up offer", "OnBtnPowerupDestroyGameOver", Type::PowerUpDestroyDialog,
              [] { return PowerUpDestroyDialogData{.maxExp = 100}; }),
        opens("Head start", "OnBtnStarupScreen", Type::BlockSelectionScreen,
              [] {
                  // The two lists go side by side and must stay equally long: exponent 1 costs 0,
                  // 10 costs 100, and 17 costs 800.
                  return BlockSelectionScreenData{.blocksExp = {1, 10, 11, 12, 13, 14, 15, 16, 17},
                                                  .blocksCost = {0, 100, 200, 300, 400, 500, 600, 700, 800}};
              }),
        opens(
            "New block", "OnBtnBlockElimination", Type::NewBlockUnlockScreen,
            [this] { return NewBlockUnlockScreenData{.eliminatedBlockExp = eliminatedExp, .addedBockExp = addedExp}; }),
        opens("Loader", "OnBtnloader", Type::Loader, blank<LoaderData>),
        opens("Milestone", "OnBtnNextGoal", Type::NewMileStoneAchievedScreen,
              [] {
                  return NewMileStoneAchievedScreenData{999, milestone(32)};
              }),
        opens("Mini milestone", "OnBtnMiniMilestone", Type::MiniMilestoneScreen,
              [] {
                  return MiniMilestoneScreenData{999, milestone(32)};
              }),
        opens("Double up", "OnBtnDoubleUpNew", Type::DoubleUpScreen,
              [] { return DoubleUpScreenData{.blockExp = 33, .milestoneObj = milestone(33)}; }),
        opens("Game over", "OnBtnGameOver", Type::GameOverScreen,
              [] { return GameOverScreenData{.playTime = 90, .score = BigInt::parse(globals().userProfile.score)}; }),
        opens("Consent", "OnBtnGDPR", Type::GDPRScreen,
              [] { return GDPRScreenData{[] { screens().popScreen(Type::GDPRScreen); }}; }),
        opens("Rate popup", "OnBtnRateUs", Type::AdsPopup, housePopup(PopUpType::APP_REVIEW)),
        opens("Share popup", "OnBtnShareWithFriends", Type::AdsPopup, housePopup(PopUpType::SHARE)),
        opens("Sign-in popup", "OnBtnFBLogin", Type::AdsPopup, housePopup(PopUpType::FB_LOGIN)),
        {"Diamond flight", clicking(HANDLER(OnBtnDiamondsAnim))},
        opens("Daily reward", "onBtnDR", Type::DailyRewardManager, blank<DailyRewardData>),
        opens("Sign-in test", "onBtnGoogleSignInTest", Type::GoogleSignInTest, blank<DevDialogsTestScreenData>),
        opens("Database", "onBtnDevDB", Type::DevDBScreen, blank<DevDBScreenData>),
        opens("Out of moves", "onBtnGameEndHammer", Type::OOMPowerupScreen, blank<OOMPowerupScreenData>),
        {"Review prompt", clicking(HANDLER(OnBtnNativeRate))},
        {"Diamond burst", clicking(HANDLER(OnBtnCoinAnim))},
        opens("Interstitials", "OnBtnShowIntsTest", Type::IntTestScreen, blank<IntTestScreenData>),
        {"Push offer", clicking(HANDLER(OnBtnPush))},
    };
}

// Kept apart from the dialogs because these change state instead of showing a screen; the ink sets
// them off, with red for the one that deletes.
std::vector<dev::MenuEntry> DevDialogsTestScreen::toolEntries() {
    constexpr Color ink = kit::palette::violet;
    return {
        {"Next anim type", clicking(HANDLER(onBtnAnimChnageClick)), ink},
        {"Card share", {"OnBtnCardShare", playClick}, ink},
        {"Table day 80", clicking(HANDLER(OnBtnSetTble80)), ink},
        {"Table day 220", clicking(HANDLER(OnBtnSetTble220)), ink},
        {"Adaptive banner", HANDLER(OnBtnAdaptiveBannerChange), ink},
        {"Banner position", clicking(HANDLER(OnBtnBannerPosChange)), ink},
        {"Delete preferences", clicking(HANDLER(OnBtnDeleteAllPrefs)), kit::palette::red},
    };
}

void DevDialogsTestScreen::onOpen() {
    // The balance and the caption are filled in here and not in build, so they show the state at
    // opening.
    diamonds::showBalance(diamonds->label());
    showAnimType();
}

void DevDialogsTestScreen::OnBtnAdBreak() {
    screens().pushScreen(ScreenType::AdBreakScreen, AdBreakScreenData{});
    // Counted after the push, so with 80 stored the screen is pushed while the value is still 80,
    // and 81 is left behind. Without a stored value the count starts from 1, and the first press
    // stores 2.
    prefs().setInt(tableDaysKey, prefs().getInt(tableDaysKey, 1) + 1);
}

void DevDialogsTestScreen::OnBtnDiamondsAnim() {
    // Icon and label belong to this page's own counter, so the flight works without the home
    // screen or a game. The 200 is only handed to the animation; no balance changes here.
    screens().pushScreen(ScreenType::DiamondsAnimScreen, DiamondsAnimScreenData{.source = diamondSource,
                                                                                .destination = diamonds->icon(),
                                                                                .targetText = diamonds->label(),
                                                                                .coinsAdded = 200});
}

void DevDialogsTestScreen::OnBtnNativeRate() {
    // The native prompt is chosen only when its Android object exists; elsewhere find() gives null
    // and the flag is false.
    screens().pushScreen(ScreenType::ReviewUsScreen,
                         ReviewUsScreenData{.isNative = InAppReviewAndroid::find() != nullptr,
                                            .popupObj = PopupRules::instance().getRatePopUp()});
}

void DevDialogsTestScreen::OnBtnCoinAnim() {
    const auto flyTo = [](const Node& icon, Label& label) {
        // The position is taken in world coordinates because the icon belongs to another screen,
        // whose own coordinates mean nothing to the new one.
        screens().pushScreen(ScreenType::DiamondsColletionScreen,
                             DiamondsColletionScreenData{icon.worldPosition(), icon.size(), label, 100});
    };
    // The home screen is tried first, then the game's display. With neither there is no counter to
    // fly to, and nothing opens.
    if (auto* home = HomeUIManager::find()) {
        flyTo(home->diaImage(), home->diaText());
    } else if (auto* hud = GameHud::find()) {
        flyTo(hud->coinImage(), hud->coinText());
    }
}

void DevDialogsTestScreen::OnBtnSetTble80() {
    prefs().setInt(tableDaysKey, 80);
}

void DevDialogsTestScreen::OnBtnSetTble220() {
    prefs().setInt(tableDaysKey, 220);
}

void DevDialogsTestScreen::OnBtnAdaptiveBannerChange() {
    // Flipped before the banner is set up again, so that the setup finds the new value. A second
    // press restores the old one.
    globals().isAdaptivebanner = !globals().isAdaptivebanner;
    ApplovinManager::instance().banner.reInitBannerAd();
}

void DevDialogsTestScreen::OnBtnBannerPosChange() {
    globals().isTopBanner = !globals().isTopBanner;
    // The old banner is taken down before a new one is set up for the other edge, and the scene is
    // loaded last, when the new position is already in place.
    Adverts::instance().hideBanner();
    ApplovinManager::instance().banner.reInitBannerAd();
    stage().loadScene(gameScene);
}

void DevDialogsTestScreen::OnBtnDeleteAllPrefs() {
    prefs().deleteAll();
    // Saved before the scene loads, so that the deletion is stored by then. The day count goes as
    // well: the next ad break starts from its default of 1.
    prefs().save();
    stage().loadScene(gameScene);
}

void DevDialogsTestScreen::onBtnAnimChnageClick() {
    // With three captions the type runs 0, 1, 2 and back to 0, which keeps it a valid index for
    // showAnimType.
    uiGlobals().mergeTextAnimType = (uiGlobals().mergeTextAnimType + 1) % static_cast<int>(animText.size());
    showAnimType();
}

void DevDialogsTestScreen::showAnimType() {
    // The first part must be a std::string, since two character pointers cannot be added. at()
    // throws if other code has set a type beyond the list.
    selectedAnimText->setText(std::string("Anim Type: ") + animText.at(uiGlobals().mergeTextAnimType));
}

void DevDialogsTestScreen::OnBtnPush() {
    PushNotificationsManager::instance().checkForNotification();
}

// Puts the typed group at the end of the profile's A/B id and applies it at once.
void DevDialogsTestScreen::onBtnABTest(const std::string& text) {
    if (stage().sceneName() == gameScene) return showInfo("Error", "Please set from home screen");
    auto& profile = globals().userProfile;
    // An id without an underscore has no group part to replace, so it is left alone and no message
    // appears.
    if (profile.abTestId.find('_') == std::string::npos) return;

    // Only the last character makes way for the text, so the id must end in a one-character group:
    // "test_1" with "2" typed becomes "test_2". As profile is a reference, this changes the global
    // profile directly.
    profile.abTestId.pop_back();
    profile.abTestId += text;
    ProfileWriter::instance().updateUserProfile(profile, false);
    // Takes no argument, so the new id must already be in the profile when this runs.
    local_config::applyABTest();
    showInfo("Done", "AB test id is: " + profile.abTestId);
}

}  // namespace solvary
