#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Edits the game's tuning values.
class DevGameScreen : public DevScreen<DevGameScreenData> {
private:
    void build() override;
    void onOpen() override;

    TextField* mergeDistanceInput = nullptr;
};

}  // namespace solvary
