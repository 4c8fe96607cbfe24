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
    // Closed first, so that the answer may ask a further question with this dialog.
    const auto onSave = std::exchange(data.onSave, nullptr);
    close();
    if (onSave) onSave(*text);
}

}  // namespace solvary
