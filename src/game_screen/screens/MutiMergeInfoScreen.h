#pragma once

#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

/// Explains that large merges earn diamonds.
class MutiMergeInfoScreen : public ScreenOf<MutiMergeInfoScreenData> {
private:
    void build() override;
    void onOpen() override;

    kit::Dialog* panel = nullptr;
};

}  // namespace solvary
