#pragma once

#include <optional>

#include "foundation/kit/Kit.h"
#include "shell/dialogs/InputRules.h"

namespace solvary {

/// A dialog's text field with its error line, which typing clears.
class CheckedInput : public kit::Stack {
public:
    explicit CheckedInput(Action onSubmit);

    /// Shows the text and takes the keyboard.
    void begin(const std::string& placeHolder, const std::string& text);

    /// The text as typed, if the record's limits allow it. Otherwise shows why not and shakes the dialog.
    template <class Limits>
    std::optional<std::string> accepted(const Limits& limits) {
        const auto error = inputError(inputField->text(), limits.minCharLimit, limits.maxCharLimit, limits.invalidVals);
        if (!error) return inputField->text();
        refuse(*error);
        return std::nullopt;
    }

private:
    void onInputFieldValueChange();
    void refuse(const std::string& error);

    TextField* inputField;
    Label* errorText;
};

/// The pair of buttons that ends a dialog with a text field.
void addCancelAndSave(kit::Dialog& dialog, Handler cancel, Handler save);

}  // namespace solvary
