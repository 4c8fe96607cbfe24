#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

class BlockDummy;
class Showcase;

/// Offers to double a block that was made again. Whoever opened it charges and doubles.
class MiniMilestoneScreen : public ScreenOf<MiniMilestoneScreenData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void onOpen() override;
    void onBtnDouble();
    void pop(bool isDouble);

    kit::Dialog* panel = nullptr;
    Showcase* showcase = nullptr;
    BlockDummy* block = nullptr;
    Label* infoText = nullptr;
    kit::ExButton* btnDouble = nullptr;
};

}  // namespace solvary
