#include "shell/lifecycle/NativeEventManager.h"

#include "foundation/database/DatabaseManager.h"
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

/// The next session reads the profile from the database, which would undo whatever had not been stored yet.
void storeUnsavedChanges() {
    const auto& profile = globals().userProfile;
    const auto stored = database().GetUserProfile();
    if (stored && stored->userId == profile.userId && *stored != profile) database().SaveUserProfile(profile);
}

void enterBackground() {
    globals().appBGDT = now();
    globals().IsAppInFG = false;
    if (!globals().blockInterstitialAds) Adverts::instance().hideBanner();
    tryToStore("storeUnsavedChanges", storeUnsavedChanges);
}

void returnToForeground() {
    globals().IsAppInFG = true;
    globals().userSession.intShow = 0;
    AppManager::instance().userSessionStarts();

    auto& adverts = Adverts::instance();
    adverts.ResetInterstitialOnBG();
    if (globals().blockInterstitialAds) return;
    adverts.showBanner();
    adverts.showInterstitial(AdPlacements::ReturnFromBG);
}

}  // namespace

void NativeEventManager::onPause(bool paused) {
    if (stage().sceneIndex() == splashSceneIndex) return;
    paused ? enterBackground() : returnToForeground();
}

void NativeEventManager::onQuit() {
    log::debug("Applicaion going to be killed");
}

}  // namespace solvary
