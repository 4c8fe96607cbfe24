#pragma once

#include "platform/Singleton.h"

namespace solvary {

class Label;
class Node;

/// The game scene's head-up display. It exists in that scene only, so reach it through `find()`.
class GameHud : public Singleton<GameHud> {
public:
    virtual ~GameHud() = default;

    /// Seconds played since the last save.
    double playTimeCounter = 0;

    /// The diamond counter's icon and label.
    virtual Node& coinImage() = 0;
    virtual Label& coinText() = 0;

    virtual void updateUserCoins() = 0;
    /// Refreshes the score, the best score and the diamonds.
    virtual void initUserProgress() = 0;

    virtual void savePlayerProgress(bool onServer) = 0;

    /// What the game does before a screen opens over it, and after that screen has closed.
    virtual void bottomStripBtnClickConfig() = 0;
    virtual void onScreenPop() = 0;
};

}  // namespace solvary
