#pragma once

#include "shell/dialogs/CheckedInput.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {

/// Changes the nickname of a player whose picture comes from their account.
class NameChangeScreen : public ScreenOf<NameChangeScreenData> {
    void build() override;
    void onOpen() override;

    void onBtnOkClick();
    void onBtnCancelClick() { OnBtnBack(); }

    kit::Dialog* panel = nullptr;
    CheckedInput* input = nullptr;
};

}  // namespace solvary
