/*
 * Shows a message with an OK button, and offers two helpers that push it with a ready record. The
 * small variant inherits the layout from build and replaces only the filling step.
 */
#include "shell/dialogs/InfoDialog.h"

#include "foundation/state/Globals.h"
#include "platform/Text.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {

void InfoDialog::build() {
    panel = &kit::dialog(*this, "");
    panel->setGap(kit::space::l);
    // Messages quote names and errors, so nothing in them is taken for a tag.
    infoText = &kit::message(*panel, "", kit::type::body.plain());

    // Always built, then shown or hidden by onOpen, so both variants can rely on the pointer.
    userIdLayout = &kit::well(*panel, {}, {kit::space::dialog, 130});
    kit::label(*userIdLayout, "User ID", kit::type::footnote, {0, 28});
    userId =
        &kit::label(*userIdLayout, "", kit::type::caption.colored(kit::palette::text).plain(), {0, -20}, {720, 50});

    kit::button(*panel, "OK", HANDLER(onBtnOk), kit::palette::green, kit::space::halfButton);
}

void InfoDialog::onOpen() {
    panel->keepSizeOnTallScreens();
    panel->title().setText(data.title);
    infoText->setText(data.infoText);
    infoText->setAlignment(data.textAlignment);
    // The id is read afresh at each opening, even when the record keeps its box hidden.
    userId->setText(globals().userProfile.userId);
    userIdLayout->setActive(data.showUserId);
}

// The base onOpen is not called, so the record's textAlignment and showUserId have no effect here,
// and the text keeps the alignment from build.
void InfoDialogSmall::onOpen() {
    panel->title().setText(text::upper(data.title));
    infoText->setText(data.infoText);
    userIdLayout->setActive(false);
}

void showInfo(std::string title, std::string text, Action onPop) {
    screens().pushScreen(ScreenType::InfoDialog,
                         InfoData{.title = std::move(title), .infoText = std::move(text), .onPop = std::move(onPop)});
}

void showNotice(std::string title, std::string text, Action onPop, bool showOppsImage) {
    // Differs from showInfo in the alignment and the image flag it puts in the record; both open
    // the same screen type.
    screens().pushScreen(ScreenType::InfoDialog, InfoData{.title = std::move(title),
                                                          .infoText = std::move(text),
                                                          .showOppsImage = showOppsImage,
                                                          .textAlignment = TextAnchor::LowerCenter,
                                                          .onPop = std::move(onPop)});
}

}  // namespace solvary
