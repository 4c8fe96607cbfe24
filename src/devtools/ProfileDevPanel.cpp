/*
 * Unlocks the developer tools on the profile screen and runs the actions behind their menu. Taps
 * on an unseen button lead to a code dialog, and the right code sets global flags that refresh
 * turns into a visible wrench button. That button builds the menu on demand. Entries that need a
 * running game look it up at the press, because the profile screen can also be open without one.
 */
#include "devtools/ProfileDevPanel.h"

#include <stdexcept>

#include "board/DevSettings.h"
#include "board/GameCore.h"
#include "devtools/DevScreen.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/services/CrashReporter.h"
#include "services/adverts/ApplovinManager.h"
#include "shell/Economy.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {
namespace {

// Ten taps are only counted; the eleventh is the first that can open the dialog.
constexpr int silentTaps = 10;
constexpr int testDiamonds = 2500;

/// An unset code unlocks nothing all the same: the dialog takes no empty answer.
bool mayUnlock() {
    return globals().userProfile.country == setting("developer.country");
}

}  // namespace

using dev::clicking;

// Both buttons are added to the host's places and not to this node. The place must therefore keep
// the wrench button for as long as refresh may use devMainBtn.
ProfileDevPanel::ProfileDevPanel(const DeveloperPanel::Host& host)
    : closeScreen(host.closeScreen),
      devMainBtn(kit::iconButton(host.buttonPlace, "icons/wrench", clicking(HANDLER(onBtnShowDev)),
                                 kit::palette::violet, host.buttonPlace.size())) {
    host.unlockPlace.add<Button>(HANDLER(onBtnEnableDevMode)).fillParent();
    refresh();
}

// Runs at construction, after a successful unlock and through the action that the module hands to
// the host. The flag is global, so an unlock made earlier shows the button here at once.
void ProfileDevPanel::refresh() {
    devMainBtn.setActive(uiGlobals().isDeveloperUser);
    onBtnHideDev();
}

void ProfileDevPanel::onBtnEnableDevMode() {
    // The country is checked before counting, so taps made under another country do not add up.
    if (!mayUnlock()) return;
    if (counter < silentTaps) {
        // The counter stops at silentTaps and is not reset, so after a cancelled dialog or a wrong
        // code the very next tap asks again.
        ++counter;
    } else if (!uiGlobals().isDeveloperUser) {
        dev::ask({1, 8, "Enter Password..."},
                 guarded([this](const std::string& text) { onPasswordVarification(text); }));
    }
}

void ProfileDevPanel::onPasswordVarification(const std::string& text) {
    // The country is read again because the profile can change while the dialog is open. A wrong
    // code is dropped without a message.
    if (!mayUnlock() || text != setting("developer.accessCode")) return;
    Log::instance().debugEnabled = true;
    uiGlobals().isDeveloperUser = uiGlobals().isDevSet = true;
    refresh();
}

void ProfileDevPanel::onBtnShowDev() {
    bringToFront();
    // devPanel is empty again once its node is destroyed, so a second press keeps the open menu
    // and a press after hiding builds a new one.
    if (!devPanel) buildPanel();
}

void ProfileDevPanel::onBtnHideDev() {
    if (devPanel) devPanel->destroy();
}

void ProfileDevPanel::buildPanel() {
    devPanel = add();
    devPanel->fillParent();
    // It stays until the profile screen closes.
    dev::menu(kit::dialog(*devPanel, "DEVELOPER"),
              {
                  {"Force pieces", clicking(HANDLER(onBtnDevChoosePieces))},
                  {"Free pieces", clicking(HANDLER(onBtnResetInputBlocks))},
                  {"Window limit", clicking(HANDLER(onBtnWinUpdateLimit))},
                  {"Board size", clicking(HANDLER(onBtnBoardSizeInput))},
                  {"Test screens", clicking(HANDLER(onBtnTestScreens))},
                  {"Database", clicking(HANDLER(onBtnDB))},
                  {"Game tuning", clicking(HANDLER(onBtnDevGameScreen))},
                  {"Ad debugger", clicking(HANDLER(onBtnMaxDebug))},
                  {"Get diamonds", clicking(HANDLER(onBtnGetDiamonds)), kit::palette::green},
                  {"Test exception", clicking(HANDLER(onBtnTestException)), kit::palette::red},
              });
}

void ProfileDevPanel::onBtnDB() {
    screens().pushScreen(ScreenType::DevDBScreen, DevDBScreenData{});
}

void ProfileDevPanel::onBtnDevGameScreen() {
    screens().pushScreen(ScreenType::DevGameScreen, DevGameScreenData{});
}

void ProfileDevPanel::onBtnTestScreens() {
    screens().pushScreen(ScreenType::DevDialogsTestScreen, DevDialogsTestScreenData{});
}

void ProfileDevPanel::onBtnResetInputBlocks() {
    // Without a running game there are no forced pieces to clear, and the press does nothing.
    if (auto* core = GameCore::find()) core->values.clearInputBlocks();
}

void ProfileDevPanel::onBtnWinUpdateLimit() {
    const auto* core = GameCore::find();
    // The dialog starts with the limit now in force, or empty when no game runs. The callback is a
    // free function that does not touch this panel, so it needs no guard.
    dev::ask({1, 2, core ? std::to_string(core->progression.winUpdateLimit) : ""},
             dev_settings::dev_onWinUpdateLimitEntered);
}

void ProfileDevPanel::onBtnDevChoosePieces() {
    dev::ask({4, 200, "Like 1,12,2"}, guarded([this](const std::string& text) { onPiecesChooseInputPop(text); }));
}

void ProfileDevPanel::onPiecesChooseInputPop(const std::string& text) {
    // The screen closes below even when no game took the text.
    if (auto* core = GameCore::find()) core->values.onNewDevBlockExpsEntered(text);
    closeScreen();
}

void ProfileDevPanel::onBtnBoardSizeInput() {
    // Three to five characters fit sizes from "5,7" to "10,12".
    dev::ask({3, 5, "width,h"}, guarded([this](const std::string& text) { onBoardInputPop(text); }));
}

void ProfileDevPanel::onBoardInputPop(const std::string& text) {
    dev_settings::dev_onBoardSizeEntered(text);
    closeScreen();
}

void ProfileDevPanel::onBtnMaxDebug() {
    log::debug("Max Debug init");
    ApplovinManager::instance().showMediationDebugger();
}

void ProfileDevPanel::onBtnGetDiamonds() {
    // The balance changes before the profile is written, so the write comes after the gift.
    Economy::instance().changeBalance(testDiamonds);
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
}

void ProfileDevPanel::onBtnTestException() {
    const char* collects = CrashReporter::instance().isCollectionEnabled() ? "True" : "False";
    // Nothing here catches this, so it leaves the button's handler. The message carries the
    // collection state, which tells a reader of the report or log whether collection was on.
    throw std::runtime_error(
        fmt::format("isCollectionEnabled: {}\ntest exception for version: {}", collects, globals().AppVersion));
}

}  // namespace solvary
