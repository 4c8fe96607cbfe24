/*
 * Sets off the application's start-up and goes on to the home scene, at once when the country is
 * known and otherwise after polling for it. Nothing here waits for the start-up's outcome, which
 * is only logged. The polling is bounded, so home is loaded even if no country turns up.
 */
#include "shell/startup/SplashScript.h"

#include "foundation/ports/CrashLog.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/Log.h"
#include "platform/engine/Stage.h"
#include "shell/AppManager.h"
#include "shell/ports/ServiceStartUp.h"

namespace solvary {
namespace {

constexpr double checkInterval = 0.3;
constexpr int mostChecks = 14;
constexpr double waitOnceKnown = 1;

void appStartUpDoneDelegate(int status) {
    log::debug("{}", status == Constants::Success ? "App Init Successful" : "App Startup failed");
}

void loadHomeScene() {
    logOnCrashlytics("Loading home");
    stage().loadScene("Home");
}

}  // namespace

void SplashScript::start() {
    AppManager::instance().currentScene(SceneTypes::SPLASH);
    AppManager::instance().appStartUp(appStartUpDoneDelegate);
    checkForCountry();
}

void SplashScript::checkForCountry() {
    if (CountryLookup::isCountryKnown()) return loadHomeScene();
    startRoutine(*this, waitForCountryCallback());
}

Routine SplashScript::waitForCountryCallback() {
    auto& services = ServiceStartUp::instance();
    co_await waitSeconds(checkInterval);
    log::debug("Country Fetch Start ...");
    // Without an answer the wait is 0.3 + 14 * 0.3 = 4.5 seconds. Success at the first check takes
    // 0.3 + 1 = 1.3 seconds, and at the last one 14 * 0.3 + 1 = 5.2.
    for (int timeCount = 0; timeCount < mostChecks; ++timeCount) {
        const bool known = CountryLookup::isCountryKnown() && services.isConsentRegionKnown();
        co_await waitSeconds(known ? waitOnceKnown : checkInterval);
        if (known) break;
    }
    log::debug("Country: {}, consent region: {}", globals().userProfile.country, services.consentRegionName());
    loadHomeScene();
}

}  // namespace solvary
