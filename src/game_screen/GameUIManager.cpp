/*
 * Joins the board, the screens and the head-up display. Calls from the board arrive here and are
 * mostly passed to a flow object, while the profile in the globals supplies the figures to be
 * shown. The scene goes through two stages: start() prepares the display and uncovers the scene,
 * and initialization() later starts the clock and brings up the controls for a game. A new game
 * may put a block selection screen between the two.
 */
#include "game_screen/GameUIManager.h"

#include "board/GameCore.h"
#include "foundation/events/EventBusManager.h"
#include "foundation/kit/Kit.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/effects/GoodJobAnim.h"
#include "game_screen/effects/NewBlockCelebration.h"
#include "game_screen/hints/HandAnimManager2.h"
#include "game_screen/hud/DiamondRewardAnim.h"
#include "game_screen/hud/PowerUpStrip.h"
#include "game_screen/hud/ScoreDisplay.h"
#include "game_screen/hud/StartScreen.h"
#include "game_screen/hud/VideoRewardButton.h"
#include "meta/offers/HeadStart.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/Quests.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {
namespace {

constexpr float revealSeconds = 0.75f;
constexpr const char* hammerDemoKey = "HammerDemo";
constexpr int hammerDemosToWatch = 2;
constexpr int hammerDemoLoops = 2;

void onHammerDemoAnimStop(int loopsBegun) {
    // A demo counts as watched once its second loop has begun. With two loops asked for, a demo
    // stopped during the first leaves the count alone.
    if (loopsBegun > 1) prefs().setInt(hammerDemoKey, prefs().getInt(hammerDemoKey) + 1);
}

}  // namespace

// Members are initialised in the order of their declaration. The flows come before the display,
// which is handed two of them, and the display comes before the hammer demo, which is attached to
// one of its buttons.
GameUIManager::GameUIManager(GameCore& core)
    : core(core),
      hud(core.hudLayer.add<HudLayout>(core, navigation, powerUps)),
      goodJobAnim(add<GoodJobAnim>()),
      diamondReward(add<DiamondRewardAnim>(*this)),
      hammerDemoManager(hud.powerUpStrip.button(PowerUpTypes::HAMMER).add<HandAnimManager2>()),
      startScreen(add<StartScreen>()),
      // Beside the screens, so that the confetti can fall in front of them.
      newBlockCelebration(core.parent()->add<NewBlockCelebration>()) {
    fillParent();
    // A starting level for the costs, until initialization() sets them from the player's exponent.
    powerUps.updatePowerUpCosts(1);

    diamonds::onVideoChange(*this, [this] { checkAndShowFreeNotiOnBtns(); });
    EventBusManager::subscribe(EvtType::GoesToBGEarly, *this, [this] { navigation.checkAndReloadScene(); });
}

void GameUIManager::start() {
    logOnCrashlytics("Game scene start");
    if (auto* crashLog = CrashLog::find()) crashLog->setCrashlyticsStateKeyValue("State", stage().sceneName());
    uiGlobals().sceneLoadTime = now();
    clock.sceneStarted();
    // Read once per scene. After two counted demos the stored number is 2, the comparison fails
    // and showPowerUpDemo() does nothing.
    canShowHammerDemo = prefs().getInt(hammerDemoKey) < hammerDemosToWatch;

    initUserProgress();
    popups.setUp();
    // During the tutorial neither the popup nor the side buttons appear from here.
    if (!core.isTutorialRunning()) {
        navigation.showSceneStartPopup();
        hud.showSideButtons();
    }
    revealScene();
}

void GameUIManager::revealScene() {
    auto& gameStartImage = add<Image>();
    gameStartImage.fillParent();
    gameStartImage.setGradient(kit::palette::skyTop, kit::palette::skyBottom);
    // The lambda refers to the child node itself, which outlives this function, and destroys it
    // once the fade is over.
    tween::fade(gameStartImage, 0, revealSeconds).then([&gameStartImage] { gameStartImage.destroy(); });
}

void GameUIManager::onPause(bool paused) {
    if (paused) return clock.gamePaused();
    clock.gameResumed();
    popups.onResume();
}

// Callbacks in this class capture `this` or a child, so none of them may fire once the scene is
// gone.
void GameUIManager::onDestroy() {
    // Those of the objects that outlive the scene too.
    tween::cancelAll();
}

void GameUIManager::initialization(bool isStartScreenShow) {
    const int exp = globals().userProfile.exp;
    // The exchange must stay on the left of the &&, so that the flag is raised even by a call that
    // asks for no start screen. If the flag is false, initialization(true) raises it and shows
    // nothing; the next initialization(true) shows the screen.
    if (std::exchange(uiGlobals().gameStartScreenEnable, true) && isStartScreenShow) {
        startScreen.show(Economy::instance().getNextMileStoneExp(exp));
    }
    clock.start();
    initUserProgress();
    // Replaces the costs that were set for exponent 1 in the constructor.
    powerUps.updatePowerUpCosts(exp);
    hud.showGameControls();
}

void GameUIManager::savePlayerProgress(bool onServer) {
    core.saveGame(onServer, false);
}

void GameUIManager::showPowerUpDemo() {
    // The permission is used up before the demo begins, so it plays at most once per scene, even
    // if it is cut short and does not count.
    if (!std::exchange(canShowHammerDemo, false)) return;
    hammerDemoManager.startHandAnim(hammerDemoLoops, onHammerDemoAnimStop);
}

// --- The display ---

Node& GameUIManager::coinImage() {
    return hud.diamonds.icon();
}

Label& GameUIManager::coinText() {
    return hud.diamonds.label();
}

void GameUIManager::checkAndShowFreeNotiOnBtns() {
    hud.videoAdBtn.onVideoAdloaded();
}

void GameUIManager::updateUserCoins() {
    // Reads the profile afresh and takes no amount from the caller, so call it after the profile
    // has changed.
    hud.diamonds.setAmount(globals().userProfile.stars);
}

void GameUIManager::initUserProgress() {
    updateUserCoins();
    hud.score.refresh();
}

void GameUIManager::updateUserProgress(const BigInt& scoreAdded) {
    hud.score.updateUserProgress(scoreAdded);
}

// --- A new game ---

void GameUIManager::onNewGameStart() {
    const int maxExp = globals().userProfile.maxExp;
    const HeadStartTier tier = headStartTier(maxExp);
    // Done before the branch, because the selection screen's data takes its costs from the globals
    // and not from the tier.
    Economy::instance().setHeadStartCostList(tier.baseCosts);
    // If a choice is offered, initialization() waits until the screen reports the chosen exponent.
    // Otherwise the game begins at once with the tier's first block, so blocksExp must not be
    // empty.
    if (isHeadStartOffered(maxExp)) {
        screens().pushScreen(ScreenType::BlockSelectionScreen,
                             BlockSelectionScreenData{
                                 .onPop = guarded([this](int exp) { onBlockSelectionScreenPop(exp); }),
                                 .blocksExp = tier.blocksExp,
                                 .blocksCost = globals().gameEconmy.headStartCostList,
                             });
    } else {
        initialization(true);
        core.onNewBlockSelectionAtStartup(tier.blocksExp.front());
    }
    // Follows both branches, so it does not wait for the player's choice of a block.
    if (currentScore() == 0) Analytics::instance().logAnalyticsEvents("Replay", true);
}

void GameUIManager::onBlockSelectionScreenPop(int exp) {
    // The display, costs and clock are set up before the board receives the chosen block. No start
    // screen is asked for after the selection.
    initialization(false);
    Quests::instance().resetMaxBlock(exp);
    core.onNewBlockSelectionAtStartup(exp);
}

// --- What a move comes to ---

void GameUIManager::onMaxBlockExpUpdate(int maxExp) {
    Analytics::instance().NewBlockUnlocked(maxExp);
    // Costs follow the highest block reached during play, whereas initialization() takes them from
    // the profile's exp.
    powerUps.updatePowerUpCosts(maxExp);
}

void GameUIManager::OnMergeCompletion(int mergeCount, int comboCount, Node& lastBlockRect, int) {
    merges.OnMergeCompletion({mergeCount, comboCount, lastBlockRect});
}

void GameUIManager::OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, int, int mergeCount, int comboCount,
                                        Node& lastBlockRect) {
    // The counts and the last block travel as one value to the flow; the goal exponent is not
    // passed on.
    milestones.OnMilestoneAchieved(showInterstitialOnPop, currentExp, {mergeCount, comboCount, lastBlockRect});
}

void GameUIManager::onSecondLastExpAchieved(int currentExp, int mergeCount, int comboCount, Node& lastBlockRect) {
    milestones.onSecondLastExpAchieved(currentExp, {mergeCount, comboCount, lastBlockRect});
}

void GameUIManager::OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop) {
    milestones.OnExpWindowUpdate(eliminatedBlockExp, newBlockExp, showInterstitialOnPop);
}

}  // namespace solvary
