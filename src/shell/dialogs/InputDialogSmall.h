/*
 * Hands typed text to the record's onSave once CheckedInput accepts it; a refused text leaves the
 * dialog open for another try.
 */
#pragma once

#include "shell/dialogs/CheckedInput.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

/// Asks for one line of text.
class InputDialogSmall : public ScreenOf<InputDialogData> {
    void build() override;
    void onOpen() override;

    void onBtnOkClick();
    void onBtnCancelClick() { OnBtnBack(); }

    kit::Dialog* panel = nullptr;
    CheckedInput* input = nullptr;
};

}  // namespace solvary
