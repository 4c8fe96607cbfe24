/*
 * Builds the home scene in code and keeps its figures in step with the global profile. Buttons
 * open other screens through `open`, which blocks interstitial ads and notes the current account;
 * when such a screen is popped, `updateCurrentScreen` lifts the block, rereads the figures and
 * reloads the scene if the account is a different one. `onCreate` has to run before `start`, which
 * fills in the nodes built there. The video button follows the availability of a rewarded video,
 * both on notice from the bus and at each refresh.
 */
#include "shell/home/HomeUIManager.h"

#include <algorithm>

#include "foundation/events/EventBusManager.h"
#include "foundation/format/AbbreviationUtility.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/Codes.h"
#include "foundation/records/RecordJson.h"
#include "foundation/records/SavedGame.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "platform/StackTrace.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "shell/AppManager.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/PopupRules.h"
#include "shell/SoundController.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/NotiSpriteChanger.h"
#include "shell/home/DriftingBlocks.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/ports/Quests.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/TopBanner.h"
#include "shell/screens/data/MetaScreenData.h"
#include "shell/screens/data/ServicesScreenData.h"
#include "shell/screens/data/SocialScreenData.h"
#include "shell/startup/LocalConfig.h"

namespace solvary {
namespace {

kit::ExButton& menuEntry(Node& menu, Sprite icon, std::string name, Handler handler, Color ink = kit::palette::card) {
    auto& entry = kit::iconButton(menu, {}, std::move(handler), ink, {190, 196});
    kit::icon(entry.content(), std::move(icon), 136);
    kit::caption(entry, std::move(name));
    return entry;
}

/// On a taller canvas the groups spread out instead of huddling in the middle.
void placeAtHeight(Node& node, float share) {
    // The share is counted from the bottom: the logo at 0.775 stands above the play button at
    // 0.315.
    node.pin({0.5f, share}, {});
}

}  // namespace

void HomeUIManager::onCreate() {
    fillParent();
    add<kit::Backdrop>();
    add<DriftingBlocks>();
    buildShowcase();
    buildMenu();
    buildTopBar();
}

void HomeUIManager::onEnable() {
    diamonds::onVideoChange(listening, [this] { onVideoAdloaded(); });
}

void HomeUIManager::onDisable() {
    // Ends the subscription made in `onEnable`, so that enabling the scene again doesn't leave two
    // of them.
    listening.dropPending();
}

void HomeUIManager::onDestroy() {
    // Those of the objects that outlive the scene too.
    tween::cancelAll();
}

void HomeUIManager::buildTopBar() {
    topBar = &addAt({}, {size().x, 190});
    // Half of the bar's height of 190 is 95, so an offset of 105 leaves a gap of 10 above it.
    topBar->pin(anchor::top, {0, -105});
    const float inset = kit::space::m + kit::space::iconButton.x / 2;
    kit::iconButton(*topBar, "icons/profile", HANDLER(onBtnProfileClick)).pin(anchor::left, {inset, 0});
    kit::iconButton(*topBar, "icons/settings", HANDLER(onBtnSettingsClick)).pin(anchor::right, {-inset, 0});
    diamonds = &topBar->add<kit::DiamondCounter>(HANDLER(onBtnShopDiaClick));
    diamonds->setSize({380, 96});
}

void HomeUIManager::buildShowcase() {
    placeAtHeight(kit::image(*this, "ui/logo", {}, {756, 437}), 0.775f);

    // The block and the best score are children of this halo, so they keep their places around it
    // when the canvas height changes.
    Node& pedestal = kit::halo(*this, 720, {}, kit::palette::cyan.faded(0.6f));
    placeAtHeight(pedestal, 0.545f);
    maxBlock = &pedestal.add<BlockDummy>(310.f);

    auto& best = pedestal.addAt<Button>({0, -240}, {560, 104}, HANDLER(onBtnLeaderboardBestScoreClick));
    kit::well(best, {}, best.size());
    kit::icon(best, "icons/crown", 104).pin(anchor::left, {62, 8});
    kit::label(best, "BEST", kit::type::caption).pin(anchor::left, {170, 0});
    bestScore = &kit::label(best, "", kit::type::heading.colored(kit::palette::gold), {96, 0}, {310, 80});
}

void HomeUIManager::buildMenu() {
    auto& play = kit::button(*this, "PLAY", HANDLER(OnBtnPlayClick), kit::palette::green, {640, 200});
    play.setIcon("icons/play");
    placeAtHeight(play, 0.315f);
    kit::pulse(play, 1.04f, 0.9f);

    auto& menu = kit::row(*this, 56);
    placeAtHeight(menu, 0.185f);
    menuEntry(menu, "icons/calendar", "Daily Reward", HANDLER(OnBtnDailyDRClick));
    dailyQuest = &menuEntry(menu, "icons/quest", "Quests", HANDLER(OnBtnQuestClick));
    dailyQuestNoti = &dailyQuest->add<NotiSpriteChanger>("!");
    dailyQuestNoti->pin(anchor::topRight, {-14, -14});
    menuEntry(menu, "icons/trophy", "Leaderboard", HANDLER(onBtnLeaderboardIconClick));
    menuEntry(menu, "icons/shop", "Shop", HANDLER(onBtnShopIconClick));

    // Above the menu's row, so that nothing jumps aside when a video comes or goes.
    btnVideo = &kit::iconButton(*this, {}, HANDLER(onBtnVideoAdClick), kit::palette::orange, {164, 190});
    // 82 is half of the button's width of 164, which leaves exactly the margin between its right
    // edge and the screen's.
    btnVideo->pin({1, 0.545f}, {-kit::space::m - 82, 0});
    kit::icon(btnVideo->content(), "icons/video", 84, {0, 32});
    auto& prize = kit::row(btnVideo->content(), 2);
    prize.setY(-42);
    videoAdRewardText = &kit::label(prize, "", kit::type::heading.sized(44), {}, {80, 50});
    kit::icon(prize, "icons/diamond", 48);
}

// The order matters. The account is noted before `updateCurrentScreen` compares it, as a
// difference there reloads the scene, and the block value is read from the save before the
// showcase and the quests are given it.
void HomeUIManager::start() {
    // The entry is switched off but still exists, so `checkForNoti` can set its badge without a
    // check for null.
    dailyQuest->setActive(false);
    userId = globals().userProfile.userId;
    setMaxBlockValue();
    maxBlock->Set(maxBlockValue);
    maxBlock->startStarsAnim();
    Quests::instance().init(maxBlockValue);
    updateVideoRewardText();
    updateCurrentScreen();
    // The shift is taken from the bar's present height on the screen, so running this twice would
    // lower the bar twice.
    topBar->setY(topBar->position().y - topBannerShift());
    checkAndShowNewDailyReward();
    CrashLog::instance().setCrashlyticsStateKeyValue("State", stage().sceneName());
}

// Without a saved game, or with one that fails to parse, `maxBlockValue` keeps what it had, which
// is 1 in a fresh scene. A parse failure goes to analytics and the log and doesn't stop the start;
// only developers also get a dialog with the trace.
void HomeUIManager::setMaxBlockValue() {
    const std::string& savedGame = globals().userProfile.savedGame;
    if (savedGame.empty()) return log::debug("Saved key does not exist");
    try {
        maxBlockValue = fromJson<SavedGame>(savedGame).maxBlockExp;
    } catch (const JsonError& error) {
        Analytics::instance().logAnalyticsEvents("LGE_Home", true);
        log::error("Exception in loading Saved Game: {}", error.what());
        if (!uiGlobals().isDeveloperUser) return;
        screens().pushScreen(ScreenType::InfoDialog, InfoData{.title = "Load Game Exception",
                                                              .infoText = messageAndTrace(error),
                                                              .textAlignment = TextAnchor::UpperLeft});
    }
}

void HomeUIManager::updateCurrentScreen() {
    const UserProfile& profile = globals().userProfile;
    // Lifts the block that `btnsClickConfig` put on interstitial ads when the screen was opened.
    globals().blockInterstitialAds = false;
    diamonds->setAmount(profile.stars);
    bestScore->setText(AbbreviationUtility::AbbreviateScore(profile.maxScore, uiGlobals().noOfDigitDisplayUserScore));
    onVideoAdloaded();
    checkForNoti();
    // `userId` still holds the account from before the screen was opened. After a reload `start`
    // notes the new one, so the scene isn't reloaded again for the same change.
    if (userId == profile.userId) return;

    // Whoever signs in to another account has played before.
    local_config::skipTutorial();
    stage().reloadScene();
}

void HomeUIManager::checkForNoti() {
    dailyQuestNoti->setActive(Quests::instance().isAnyDailyQuestCompleted());
}

void HomeUIManager::updateVideoRewardText() {
    videoAdRewardText->setText(fmt::format("+{}", globals().gameEconmy.rewardRv.hints));
}

void HomeUIManager::onVideoAdloaded() {
    btnVideo->setActive(Adverts::instance().isRewardedVideoAvailable());
}

// The reward screen comes up by itself only if a new reward is waiting and a rewarded video is
// available as well.
void HomeUIManager::checkAndShowNewDailyReward() {
    if (!PopupRules::instance().isNewDailyRewardAvailable(true) || !Adverts::instance().isRewardedVideoAvailable())
        return;
    // The same preparation as in `open`, but without the click sound, since no button was pressed.
    btnsClickConfig();
    screens().pushScreen(ScreenType::DailyRewardManager, DailyRewardData{.onPop = refreshOnPop(), .isAnimOff = true});
}

// Has to run before a screen is pushed: that screen may change the account, and
// `updateCurrentScreen` needs the earlier one to notice.
void HomeUIManager::btnsClickConfig() {
    globals().blockInterstitialAds = true;
    userId = globals().userProfile.userId;
}

// Every screen that is given this handler brings the figures up to date when it closes. The
// handler is tied to this node by `guarded`.
Action HomeUIManager::refreshOnPop() {
    return guarded([this] { updateCurrentScreen(); });
}

void HomeUIManager::open(ScreenType type, const std::any& data) {
    sounds().playClickEffects();
    btnsClickConfig();
    screens().pushScreen(type, data);
}

// Leaves by a change of scene and not by pushing a screen, so it needs neither the ad block nor
// the note of the account.
void HomeUIManager::OnBtnPlayClick() {
    AppManager::instance().checkAndSetupABTest();
    maxBlock->stopStarsAnim(true);
    stage().loadScene("Game");
}

void HomeUIManager::OnBtnQuestClick() {
    open(ScreenType::DailyQuestScreen, DailyQuestScreenData{.onPop = refreshOnPop()});
}

void HomeUIManager::OnBtnDailyDRClick() {
    open(ScreenType::DailyRewardManager, DailyRewardData{.onPop = refreshOnPop()});
}

void HomeUIManager::onBtnLeaderboardIconClick() {
    // The profile goes to the writer before the leaderboard is opened.
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
    open(ScreenType::LeaderBoard, LeaderboardData{.fromHome = true, .onPop = refreshOnPop()});
}

void HomeUIManager::onBtnShopIconClick() {
    open(ScreenType::ShopManager, ShopData{.onPop = refreshOnPop()});
    Analytics::instance().logAnalyticsEvents("Home_Shop_Click", true);
}

void HomeUIManager::onBtnProfileClick() {
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
    open(ScreenType::Profile, ProfileData{.userId = globals().userProfile.userId, .onPop = refreshOnPop()});
}

void HomeUIManager::onBtnSettingsClick() {
    open(ScreenType::Settings, SettingsData{.onPop = refreshOnPop()});
}

void HomeUIManager::onBtnVideoAdClick() {
    open(ScreenType::VideoAd, VideoAdData{.onPop = guarded([this](bool rewarded) { onVideoAdPop(rewarded); }),
                                          .adPlacement = AdPlacements::HomeScreen});
}

// Without a reward only the video button is brought up to date. With one, the full refresh is
// handed on to the grant.
void HomeUIManager::onVideoAdPop(bool isGiveReward) {
    if (!isGiveReward) return onVideoAdloaded();
    diamonds::grantVideoReward(refreshOnPop());
}

}  // namespace solvary
