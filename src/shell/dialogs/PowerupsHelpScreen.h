#pragma once

#include <map>

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

/// Explains each power-up that is on offer.
class PowerupsHelpScreen : public ScreenOf<PowerupsHelpScreenData> {
    void build() override;
    void onOpen() override;

    void addCard(int powerUpType, Sprite icon, std::string title, std::string text);

    kit::Dialog* panel = nullptr;
    std::map<int, Node*> cards;
};

}  // namespace solvary
