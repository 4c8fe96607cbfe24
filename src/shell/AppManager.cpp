/*
 * Takes the app from launch to a usable session and renews that session on later returns. The
 * constructor opens the database first, because the profile and the feature rows are read from it.
 * Start-up then runs a fixed order of steps that share the profile in the globals, so loading it
 * comes before the steps that choose prices or a test group by it. An exception that escapes the
 * steps becomes a failure status, while local configuration and the test group catch their own so
 * that start-up can go on.
 */
#include "shell/AppManager.h"

#include <utility>
#include <vector>

#include "foundation/database/DatabaseManager.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/records/Codes.h"
#include "foundation/records/DataTypeExtension.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/ImageCacheManager.h"
#include "foundation/util/Utillites.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/StackTrace.h"
#include "shell/Economy.h"
#include "shell/SchedulerManager.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/ports/ServiceStartUp.h"
#include "shell/ports/SocialSdk.h"
#include "shell/startup/LocalConfig.h"

namespace solvary {
namespace {

constexpr double pictureCacheCheckDelay = 7;
// Both delays count from the creation of the guest, so the first-install write, at 15, falls due
// before the forced update, at 20.
constexpr double firstCloudWriteDelay = 15;
constexpr double firstForcedUpdateDelay = 20;
constexpr auto featureRowsMaxAge = TimeSpan::hours(12);

void updateProfile(bool forceUpdate) {
    ProfileWriter::instance().updateUserProfile(globals().userProfile, forceUpdate);
}

void createGuestProfile() {
    UserProfile guest;
    guest.populateDefaultValues();
    // A player whose disk is full still gets a profile to play with.
    globals().userProfile = guest;
    database().SaveUserProfile(guest);

    auto& scheduler = SchedulerManager::instance();
    // The profile is read from the globals when the event runs, so what is written includes the
    // changes made since the guest was created.
    scheduler.addNewEvent(
        [] { ProfileWriter::instance().saveUserProfile(globals().userProfile, UserUpdateEndPoint::FirstInstall); },
        firstCloudWriteDelay, false, "saveUserProfile");
    scheduler.addNewEvent([] { updateProfile(true); }, firstForcedUpdateDelay, false, "updateUserProfile");
}

void InitCallback() {
    auto& sdk = SocialSdk::instance();
    if (sdk.isInitialized()) return sdk.activateApp();
    log::debug("Failed to Initialize the Facebook SDK");
}

void activateSocialSdk() {
    auto& sdk = SocialSdk::instance();
    // When the SDK is not up yet, activation is left to InitCallback, which checks the state again
    // because initialization can also end in failure.
    sdk.isInitialized() ? sdk.activateApp() : sdk.init(InitCallback);
}

/// A day ago when the key is missing. One that holds no date counts as missing too: thrown, it would end every
/// session start before the adverts start, and the rows would never be fetched again.
DateTime getLastDtFromPlayerPref(const char* key) {
    return prefs().getDate(key, now() - TimeSpan::days(1));
}

}  // namespace

void storeFeatureRows(const std::string& json) {
    // Rows that arrive while the app is in the background are dropped unread, and the stored ones
    // stay as they are.
    if (!globals().IsAppInFG) return;
    log::debug("getFeaturesConfigFromCloud:Firebase:{}", json);
    // Row by row: a list that stops reading keeps the rows before, in one commit, and the failure reaches the caller.
    std::vector<FeaturesConfig> rows;
    try {
        DataTypeExtension::eachFeatureConfig(json, [&rows](const FeaturesConfig& row) { rows.push_back(row); });
    } catch (...) {
        database().SaveFeaturesConfigs(rows);
        throw;
    }
    database().SaveFeaturesConfigs(rows);
}

AppManager::AppManager() {
    // An upgrade that goes wrong must leave a trail on every device, not only on a developer's.
    const bool wasEnabled = std::exchange(Log::instance().debugEnabled, true);
    databaseManager = std::make_unique<DatabaseManager>();
    attempt([] { database().UpgradeDB(); });
    Log::instance().debugEnabled = wasEnabled;
}

// Defined here because the header only declares DatabaseManager, and the unique_ptr needs the
// complete type to delete it.
AppManager::~AppManager() = default;

void AppManager::appStartUp(const std::function<void(int status)>& statusCallBack) {
    int status = Constants::Success;
    try {
        runStartUpSteps();
    } catch (const std::exception& exception) {
        // Its text, message, source (the program that raised it) and trace.
        constexpr std::string_view source = "solvary";
        log::error("Exception in appStartUp = {}: {}\n{}\n{}\n{}", typeName(exception), exception.what(),
                   exception.what(), source, stackTrace());
        logExceptionOnCrashlytics(exception);
        status = Constants::Failure;
    }
    // The callback runs outside the try block, so an exception that it throws goes to the caller
    // and is not recorded as a failed start-up.
    if (statusCallBack) statusCallBack(status);
}

void AppManager::runStartUpSteps() {
    auto& services = ServiceStartUp::instance();

    local_config::CreatePlayerPrefs();
    logOnCrashlytics("CreatePlayerPrefs");
    // Has to precede setupLocalConfigs, which picks the test group and the price table from the
    // loaded profile.
    setupUserProfile();
    logOnCrashlytics("setupUserProfile");
    services.startSuite();
    Utillites::loadSettings();
    setupLocalConfigs();
    logOnCrashlytics("setupLocalConfigs");
    services.initABTest();
    countryLookup.getIPLocation();
    checkForPushReg();
    if (globals().firstTimeSession) {
        userSessionStarts();
        // Cleared only once the session start has returned; if that throws, the next start-up
        // tries it again.
        globals().firstTimeSession = false;
    }
    logOnCrashlytics("syncUserSession");
    logOnCrashlytics("setFacebookAdvertiserTracking");
    services.startMediation();
    SchedulerManager::instance().addNewEvent(ImageCacheManager::checkAndUpdateImagesStorage, pictureCacheCheckDelay,
                                             false, "checkAndUpdateImagesStorage");
    if (auto* crashLog = CrashLog::find()) crashLog->setCrashlyticsStateKeyValue("State", "Startup");
}

void AppManager::setupUserProfile() {
    if (auto stored = database().GetUserProfile()) {
        // The copy in memory wins only when the database reports its profile as behind and both
        // copies carry the same userId. A stored row of another user replaces the one in memory
        // even then.
        const bool isOutdated = database().isProfileBehind() && stored->userId == globals().userProfile.userId;
        if (!isOutdated) globals().userProfile = std::move(*stored);
    } else {
        createGuestProfile();
    }
    uiGlobals().isDeveloperUser = ProfileWriter::instance().isDeveloper();
}

void AppManager::setupLocalConfigs() {
    // A step that throws skips the ones after it, but start-up continues. If the price table
    // fails, for example, the profile update and the lock tile row are left out, whereas a failing
    // test group is caught inside its own method and the price table is still built.
    try {
        local_config::applyInstallData();
        local_config::padScores();
        checkAndSetupABTest();
        Economy::instance().buildPriceTable();
        updateProfile(false);
        local_config::applyLockTileRow();
    } catch (const std::exception&) {
        logOnCrashlytics("ex in setupLocalConfigs");
    }
}

void AppManager::checkAndSetupABTest() {
    const auto& test = globals().userProfile.abTest;
    if (test.empty() || test == "default") return;
    try {
        local_config::applyABTest();
    } catch (const std::exception& exception) {
        logOnCrashlytics(std::string("Exception in ABTest: ") + exception.what());
        logExceptionOnCrashlytics(exception);
    }
}

void AppManager::checkForPushReg() {
    // Reading the flag also clears it, so a repeated start-up, as after a sign-in, stops here
    // unless the flag has been set again.
    if (!std::exchange(uiGlobals().isfromSplash, false)) return;
    auto& services = ServiceStartUp::instance();
    if (!services.doShowNotificationReward()) services.RegisterForPushNotifications();
}

void AppManager::userSessionStarts() {
    // The profile is loaded again first, so the steps below work with the settled one.
    setupUserProfile();
    APIScheduler();
    Analytics::instance().HandleAppOpenEvent();
    updateProfile(false);
}

void AppManager::APIScheduler() {
    constexpr auto lastFetchKey = "lastFCFetchDt";
    // With no stored date the fallback is 24 hours ago; adding 12 gives a time 12 hours in the
    // past, so the fetch is due at once.
    if (now() > getLastDtFromPlayerPref(lastFetchKey) + featureRowsMaxAge) {
        // The date marks the attempt and not the arrival of rows, so a fetch that brings nothing
        // also holds back the next one for twelve hours.
        prefs().setDate(lastFetchKey, now());
        getFeaturesConfigFromCloud();
    }
    countryLookup.getIPLocation();
    prefs().save();
}

void AppManager::getFeaturesConfigFromCloud() {
    ServiceStartUp::instance().fetchFeatureRows(guarded(&storeFeatureRows));
}

std::optional<FeaturesConfig> AppManager::GetFeaturesConfig(int type) const {
    return database().GetFeaturesConfig(type);
}

bool AppManager::isFeatureAvailable(int type) const {
    const auto row = GetFeaturesConfig(type);
    // The comparison is strict, so the feature is still off at the exact moment of activation. A
    // date that cannot be read is replaced by a default DateTime and does not end the check.
    return row && row->status > 0 && now() > DateTime::fromSerial(row->actDt).value_or(DateTime());
}

void AppManager::currentScene(std::string_view sceneName) {
    globals().CurrentScene = sceneName;
    if (sceneName == SceneTypes::SPLASH || sceneName == SceneTypes::GAME_END) activateSocialSdk();
    if (sceneName == SceneTypes::DAILY_REWARD) Analytics::instance().logAnalyticsEvents("DR_Visit", true);
}

}  // namespace solvary
