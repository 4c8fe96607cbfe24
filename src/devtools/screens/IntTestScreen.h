#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Shows how interstitials load, shows one past the pacing, and switches between one unit and the waterfall.
class IntTestScreen : public DevScreen<IntTestScreenData> {
private:
    void build() override;
    void onOpen() override { refreshSoon(); }
    void refreshSoon();
    void updateInfoTexts();

    void onBtnDebugger();
    void onBtnShow();
    void onBtnTestA() { chooseTest(false); }
    void onBtnTestB() { chooseTest(true); }
    void chooseTest(bool usesWaterfall);

    Label* intHighText = nullptr;
    Label* intMedText = nullptr;
    Label* intMainText = nullptr;
    Label* intOldText = nullptr;
    Label* currentTestText = nullptr;
    Label* INTLoadText = nullptr;
};

}  // namespace solvary
