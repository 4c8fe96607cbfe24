/*
 * Covers its parent with a backdrop and a dialog whose one button leads out of the game. The store
 * page is opened before the quit, since the app is on its way out afterwards.
 */
#include "shell/dialogs/BlockingScreen.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/Texts.h"
#include "foundation/util/Utillites.h"
#include "platform/Device.h"

namespace solvary {

void BlockingScreen::onCreate() {
    setName("BlockingScreen");
    fillParent();
    add<kit::Backdrop>();
    auto& panel = kit::dialog(*this, Texts::PolicyContents::noDataTitle);
    kit::message(panel, Texts::PolicyContents::noDataText);
    kit::button(panel, "OK", HANDLER(onBtnOk), kit::palette::green, kit::space::halfButton);
}

void BlockingScreen::onBtnOk() {
    Utillites::openStorePage();
    device().quit();
}

}  // namespace solvary
