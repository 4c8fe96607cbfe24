#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Tries the kinds of haptic feedback, and picks the one that the game's celebrations use.
class DeveloperVibrationScreen : public ScreenOf<DeveloperVibrationScreenData> {
private:
    void build() override;
    void onOpen() override;
    void onKindClick(int index);
    void onBtnTestClick();
    void onBtnSelectClick();

    std::vector<kit::ExButton*> choices;
    Label* vibTypeText = nullptr;
    int chosen = 0;
};

}  // namespace solvary
