#pragma once

#include "platform/engine/Button.h"

namespace solvary {

class BlockDummy;
class Image;
class Label;

/// The tap-to-start overlay, which names the block to aim for.
class StartScreen : public Button {
public:
    StartScreen();

    /// 0 when no goal is left.
    void show(int nextMilestoneExp);
    void hide();

private:
    void onStartScreenTap();

    Node& goal;
    Image* blockBacking;
    BlockDummy* StartScreenBlock;
    Label& StartScreenText;
};

}  // namespace solvary
