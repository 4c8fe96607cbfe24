#include "social/profile/NameChangeScreen.h"

#include "foundation/state/Globals.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {

void NameChangeScreen::build() {
    panel = &kit::dialog(*this, "NICKNAME");
    input = &panel->add<CheckedInput>([this] { onBtnOkClick(); });
    addCancelAndSave(*panel, HANDLER(onBtnCancelClick), HANDLER(onBtnOkClick));
}

void NameChangeScreen::onOpen() {
    input->begin(data.placeHolder, data.inputFieldText);
    panel->popIn();
}

void NameChangeScreen::onBtnOkClick() {
    playClick();
    const auto name = input->accepted(data);
    if (!name) return;
    globals().userProfile.firstName = *name;
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
    // The name is stored here; the caller's `onSave` is not run, and its screen shows the name when it next fills.
    close();
}

}  // namespace solvary
