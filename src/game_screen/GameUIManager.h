#pragma once

#include "board/ports/BoardListener.h"
#include "game_screen/flow/GameOverFlow.h"
#include "game_screen/flow/InGamePopupManager.h"
#include "game_screen/flow/MergeFlow.h"
#include "game_screen/flow/MilestoneFlow.h"
#include "game_screen/flow/Navigation.h"
#include "game_screen/flow/PowerUpSales.h"
#include "game_screen/flow/SessionClock.h"
#include "game_screen/hud/HudLayout.h"
#include "platform/engine/Node.h"
#include "shell/ports/GameHud.h"

namespace solvary {

class DiamondRewardAnim;
class GameCore;
class GoodJobAnim;
class HandAnimManager2;
class NewBlockCelebration;
class StartScreen;

/// The game scene around the board. It owns the head-up display and one small class for each road that the game
/// can take, and hands the board's calls on to them. Its own children are drawn above the dock.
class GameUIManager : public Node, public BoardListener, public GameHud, public Singleton<GameUIManager> {
public:
    using Singleton<GameUIManager>::find;
    using Singleton<GameUIManager>::instance;

    explicit GameUIManager(GameCore& core);

    GameCore& core;

    SessionClock clock{playTimeCounter};
    Navigation navigation{*this};
    PowerUpSales powerUps{*this};
    InGamePopupManager popups{*this};
    MergeFlow merges{*this};
    MilestoneFlow milestones{*this};
    GameOverFlow gameOver{*this};

    HudLayout& hud;
    GoodJobAnim& goodJobAnim;
    DiamondRewardAnim& diamondReward;
    HandAnimManager2& hammerDemoManager;
    StartScreen& startScreen;
    NewBlockCelebration& newBlockCelebration;

    /// Starts the display and the clocks of a game in progress.
    void initialization(bool isStartScreenShow);
    void onTutorialFinished() { initialization(false); }
    void savePlayerProgress(bool onServer) override;
    /// Shows how to use the hammer, until the player has watched that twice.
    void showPowerUpDemo();
    /// Shows or hides the video button.
    void checkAndShowFreeNotiOnBtns();

    // For the screens over the game.
    Node& coinImage() override;
    Label& coinText() override;
    void updateUserCoins() override;
    void initUserProgress() override;
    void bottomStripBtnClickConfig() override { navigation.bottomStripBtnClickConfig(); }
    void onScreenPop() override { navigation.onScreenPop(); }

    // For the board.
    void onNewGameStart() override;
    void onSavedGameLoaded() override { initialization(true); }
    void updateUserProgress(const BigInt& scoreAdded) override;
    void onMaxBlockExpUpdate(int maxExp) override;
    void OnGameOver() override { gameOver.OnGameOver(); }
    void OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, int nextGoalExp, int mergeCount,
                             int comboCount, Node& lastBlockRect) override;
    void OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop) override;
    void onSecondLastExpAchieved(int currentExp, int mergeCount, int comboCount, Node& lastBlockRect) override;
    void OnMergeCompletion(int mergeCount, int comboCount, Node& lastBlockRect, int newExp) override;
    void onPowerUpDestroyAvailed() override { powerUps.charge(PowerUpTypes::HAMMER); }
    void onPowerUpBombAvailed() override { powerUps.charge(PowerUpTypes::BOMB); }
    void onPowerUpSwapAvailed() override { powerUps.charge(PowerUpTypes::SWAP); }
    void onPowerUp2xAvailed() override { powerUps.charge(PowerUpTypes::BLOCK_2X); }
    void onPowerUpDeleteAvailed() override { powerUps.charge(PowerUpTypes::DELETE); }
    void onPowerUpOOMBAvailed() override { powerUps.charge(PowerUpTypes::OOM_BPU); }
    void onBtnShopIconClick() override { navigation.onBtnShopIconClick(); }

    void start() override;
    void onPause(bool paused) override;
    void onDestroy() override;

private:
    void onBlockSelectionScreenPop(int exp);
    void revealScene();

    bool canShowHammerDemo = false;
};

}  // namespace solvary
