/*
 * Turns the application's pauses and returns into session records and ad calls. `onPause` picks
 * the direction and catches what either one throws, so a failing ad call doesn't spread to the
 * caller. Memory warnings only set a global flag.
 */
#include "shell/lifecycle/NativeEventManager.h"

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/engine/Stage.h"
#include "shell/AppManager.h"
#include "shell/ports/Adverts.h"

namespace solvary {
namespace {

constexpr int splashSceneIndex = 0;

void enterBackground() {
    globals().appBGDT = now();
    globals().IsAppInFG = false;
    if (!globals().blockInterstitialAds) Adverts::instance().hideBanner();
}

void returnToForeground() {
    globals().IsAppInFG = true;
    globals().userSession.intShow = 0;
    AppManager::instance().userSessionStarts();

    auto& adverts = Adverts::instance();
    adverts.ResetInterstitialOnBG();
    // The flag that keeps the banner from being hidden on the way out also skips the banner and
    // the interstitial on return. The new session and the reset above happen in either case.
    if (globals().blockInterstitialAds) return;
    adverts.showBanner();
    adverts.showInterstitial(AdPlacements::ReturnFromBG);
}

}  // namespace

void NativeEventManager::onPause(bool paused) {
    // Leaving and returning are both ignored in the splash scene, so no session starts from there.
    if (stage().sceneIndex() == splashSceneIndex) return;
    // The game in progress is saved by the board itself. A failure is dropped; the flags set before it stay set.
    try {
        paused ? enterBackground() : returnToForeground();
    } catch (const std::exception& exception) {
        Log::instance().dropped(exception);
    }
}

void NativeEventManager::ReceivedMemoryWarning(const std::string&) {
    globals().isMemoryWarning = true;
}

void MemoryManager::ReceivedMemoryWarning(const std::string&) {
    globals().isMemoryWarning = true;
    log::debug("Memory Manager RECEIVED LOW MEMORY WARNING!");
}

void NativeEventManager::onQuit() {
    log::debug("Applicaion going to be killed");
}

}  // namespace solvary
