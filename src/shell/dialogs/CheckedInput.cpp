/*
 * Joins a text field to an error line: a refused text fills the line, and the next change to the
 * field empties it. Submitting from the field runs the action given to the constructor, and the
 * owner then calls accepted to check the text.
 */
#include "shell/dialogs/CheckedInput.h"

#include "foundation/state/Texts.h"

namespace solvary {

CheckedInput::CheckedInput(Action onSubmit)
    : Stack(Axis::Down, kit::space::xs),
      inputField(&kit::textField(*this)),
      errorText(&kit::label(*this, "", kit::type::caption.colored(kit::palette::gold), {}, {kit::space::dialog, 44})) {
    inputField->onSubmit = std::move(onSubmit);
    inputField->onChange = [this](const std::string&) { onInputFieldValueChange(); };
}

void CheckedInput::onInputFieldValueChange() {
    errorText->setText("");
}

void CheckedInput::begin(const std::string& placeHolder, const std::string& text) {
    inputField->placeholder().setText(placeHolder);
    inputField->setText(text);
    inputField->focus();
}

void CheckedInput::refuse(const std::string& error) {
    errorText->setText(error);
    // Outside a dialog there is nothing to shake, and the error text alone tells the player.
    if (auto* dialog = findAncestor<kit::Dialog>()) kit::shake(dialog->frame());
}

void addCancelAndSave(kit::Dialog& dialog, Handler cancel, Handler save) {
    auto& buttons = kit::row(dialog);
    kit::button(buttons, Texts::ButtonsTexts::cancel, std::move(cancel), kit::palette::blue, kit::space::halfButton);
    kit::button(buttons, Texts::ButtonsTexts::save, std::move(save), kit::palette::green, kit::space::halfButton);
}

}  // namespace solvary
