#pragma once

#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

class BlockDummy;
class ScreenshotShareManager;

/// Shows the block that left the board beside the one that is new, and shares a picture of the new one.
class TileEliminationScreen : public ScreenOf<TileEliminationScreenData> {
private:
    void build() override;
    void onOpen() override;
    void onBtnShareNewBlockImageClick();

    kit::Dialog* panel = nullptr;
    BlockDummy* eliminatedBlock = nullptr;
    BlockDummy* nextBlock = nullptr;
    ScreenshotShareManager* shareManager = nullptr;
};

}  // namespace solvary
