#pragma once

#include <optional>

#include "game_screen/screens/parts/ClaimButtons.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

class BlockDummy;
class BlockShareButtons;
class RewardBadge;
class Showcase;

/// Shows the block just reached, its reward and the next goal. Whoever opened it pays.
class NextGoalScreen : public ScreenOf<NextGoalScreenData> {
public:
    void OnBtnBack() override;

    /// Gathers the row of blocks out of sight, and fans it out again.
    void initBlockAnim();
    void startBlockAnim();

private:
    void build() override;
    void onOpen() override;
    void fillBlocks();
    void btnVideoClick();
    void onVideoPop(bool giveReward);
    void showCoinAnim();

    kit::Dialog* panel = nullptr;
    Showcase* showcase = nullptr;
    /// The block before, the one reached and the goal.
    std::vector<BlockDummy*> blocks;
    std::vector<float> blocksOrgXPosition;
    BlockDummy* block = nullptr;
    Label* nextGoalText = nullptr;
    RewardBadge* reward = nullptr;
    ClaimButtons buttons;
    BlockShareButtons* share = nullptr;
    bool isDouble = false;
    std::optional<Vec2> dialogOrgPos;
};

}  // namespace solvary
