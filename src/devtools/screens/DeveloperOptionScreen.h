#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Leads to the database, sound, vibration and piece-weight editors.
class DeveloperOptionScreen : public ScreenOf<DeveloperOptionScreenData> {
private:
    void build() override;
    void onBtnDB();
    void onBtnSoundOptions();
    void onBtnVibrationOptions();
    void onBtnPieceWeights();
};

}  // namespace solvary
