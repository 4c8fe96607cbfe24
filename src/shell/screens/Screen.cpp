/*
 * Passes a screen's common requests on to the screen stack, the sounds and the season rules. The
 * stack knows a screen by `type_`, so opening and closing work only once `ScreensManager` has set
 * it.
 */
#include "shell/screens/Screen.h"

#include "foundation/kit/Dialog.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "shell/PopupRules.h"
#include "shell/SoundController.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {

bool Screen::isOpen() const {
    return screens().isOpen(type_);
}

void Screen::close() {
    screens().popScreen(type_);
}

void Screen::playClick() {
    sounds().playClickEffects();
}

void Screen::checkAndSetWinterLayout(kit::Dialog& dialog) {
    uiGlobals().isWinterEvent = PopupRules::instance().getDecBaseEventstatus();
    dialog.setWinter(uiGlobals().isWinterEvent);
}

// `Init` returns after this, with the previous `data` kept and `onOpen` not run.
void Screen::logWrongRecord() {
    log::error("The passed object is not of expected type");
}

}  // namespace solvary
