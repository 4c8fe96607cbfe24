/*
 * Builds a wide field that copies the user id when pressed, next to a button that explains the id.
 * The field is created with empty text, so `resetUI` must run after creation and whenever the
 * profile's id changes. Copying reads the profile rather than the label.
 */
#include "social/profile/UserIdCopyController.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "platform/Device.h"
#include "shell/SoundController.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

void UserIdCopyController::onCreate() {
    // Room for the info button and a gap is taken off the right. If that is 120 in a width of 800,
    // the field is 680 wide and its middle moves 60 to the left, which keeps its left edge at -60
    // - 340 = -400.
    const float aboutWidth = kit::space::iconButton.x + kit::space::s;
    const Vec2 fieldSize{size().x - aboutWidth, size().y};
    auto& field = addAt<Button>({-aboutWidth / 2, 0}, fieldSize, HANDLER(onBtnUserIdClick));
    kit::well(field, {}, fieldSize);
    const Vec2 lineSize{fieldSize.x - 160, 50};
    kit::label(field, "User ID", kit::type::footnote.aligned(TextAnchor::MiddleLeft), {-40, 26}, lineSize);
    userIdText =
        &kit::label(field, "", kit::type::caption.colored(kit::palette::text).plain().aligned(TextAnchor::MiddleLeft),
                    {-40, -20}, lineSize);
    kit::icon(field, "icons/copy", 60).pin(anchor::right, {-kit::space::l, 0});

    kit::iconButton(*this, "icons/info", HANDLER(onBtnAboutClick))
        .pin(anchor::right, {-kit::space::iconButton.x / 2, 0});
    confirmation = &add<Notification2>();
    // Shifted by the full height plus a gap, so that the message does not cover the id.
    confirmation->setY(size().y + kit::space::xs);
}

void UserIdCopyController::resetUI() {
    userIdText->setText(globals().userProfile.userId);
}

void UserIdCopyController::onBtnUserIdClick() {
    sounds().playClickEffects();
    device().setClipboard(globals().userProfile.userId);
    confirmation->show("Copied to clipboard", 1);
}

void UserIdCopyController::onBtnAboutClick() {
    sounds().playClickEffects();
    screens().pushScreen(
        ScreenType::InfoDialog,
        InfoData{.title = "Info",
                 .infoText = "Please keep this User ID for future use. It may be required for data requests or "
                             "initiating account and data deletion, even if you uninstall the application.",
                 .textAlignment = TextAnchor::UpperLeft});
}

}  // namespace solvary
