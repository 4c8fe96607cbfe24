#pragma once

#include "platform/Singleton.h"

namespace solvary {

class BigInt;
class Node;

/// What the board tells the game screen. It must be alive before the board starts.
class BoardListener : public Singleton<BoardListener> {
public:
    virtual ~BoardListener() = default;

    /// Answer, at once or later, with one call of `GameCore::onNewBlockSelectionAtStartup`.
    virtual void onNewGameStart() = 0;
    virtual void onSavedGameLoaded() = 0;

    virtual void updateUserProgress(const BigInt& scoreAdded) = 0;
    virtual void onMaxBlockExpUpdate(int maxExp) = 0;

    // The outcomes of a merge cycle; each cycle has at most one.
    virtual void OnGameOver() = 0;
    /// When the milestone screen closes, call `Progression::onMilestoneDialogPop`.
    virtual void OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, int nextGoalExp, int mergeCount,
                                     int comboCount, Node& lastBlockRect) = 0;
    /// When the window screen closes, call `Progression::onWinExpWinPop`.
    virtual void OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop) = 0;
    virtual void onSecondLastExpAchieved(int currentExp, int mergeCount, int comboCount, Node& lastBlockRect) = 0;
    virtual void OnMergeCompletion(int mergeCount, int comboCount, Node& lastBlockRect, int newExp) = 0;

    // Each comes once after its power-up was used: time to charge for it.
    virtual void onPowerUpDestroyAvailed() = 0;
    virtual void onPowerUpBombAvailed() = 0;
    virtual void onPowerUpSwapAvailed() = 0;
    virtual void onPowerUp2xAvailed() = 0;
    virtual void onPowerUpDeleteAvailed() = 0;
    virtual void onPowerUpOOMBAvailed() = 0;

    /// The player tapped a lock that costs more diamonds than they have.
    virtual void onBtnShopIconClick() = 0;
};

}  // namespace solvary
