#include "shell/dialogs/InputDialogSmall.h"

namespace solvary {

void InputDialogSmall::build() {
    panel = &kit::dialog(*this, "");
    input = &panel->add<CheckedInput>([this] { onBtnOkClick(); });
    addCancelAndSave(*panel, HANDLER(onBtnCancelClick), HANDLER(onBtnOkClick));
}

void InputDialogSmall::onOpen() {
    panel->title().setText(data.title);
    input->begin(data.placeHolder, data.inputFieldText);
    panel->popIn();
}

void InputDialogSmall::onBtnOkClick() {
    playClick();
    const auto text = input->accepted(data);
    if (!text) return;
    // The answer comes while the dialog is still open; a further question with this dialog would be dropped.
    if (const auto onSave = data.onSave) onSave(*text);
    close();
}

}  // namespace solvary
