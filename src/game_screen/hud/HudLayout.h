#pragma once

#include "platform/engine/Node.h"

namespace solvary {

namespace kit {
class DiamondCounter;
}
class GameCore;
class Navigation;
class PowerUpSales;
class PowerUpStrip;
class ScoreDisplay;
class VideoRewardButton;

/// Where everything stands around the board. From the top: the menu row, the score between the shop and the video
/// button, the board, the dock between the power-ups, and the banner.
class HudLayout : public Node {
public:
    HudLayout(GameCore& core, Navigation& navigation, PowerUpSales& sales);

private:
    GameCore& core;
    /// Lies behind a banner at the top of the screen.
    Node& scoreTopBar;
    Node& topBanner;
    Node& scoreRow;
    /// The buttons beside the score.
    Node& bottomStripBoard;

public:
    kit::DiamondCounter& diamonds;
    ScoreDisplay& score;
    VideoRewardButton& videoAdBtn;
    PowerUpStrip& powerUpStrip;

    /// Brings in the buttons that the tutorial does without.
    void showGameControls();
    void showSideButtons() { bottomStripBoard.setActive(true); }

    void onCreate() override { onResize(); }
    void onResize() override;

private:
    void addMenuButtons(Navigation& navigation);
    void addSideButtons(Navigation& navigation);
    /// Answers the height that a banner takes from the top of the screen.
    float setScreenForBannerAd(bool isTop);
};

}  // namespace solvary
