#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/records/FeaturesConfig.h"
#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "shell/startup/CountryLookup.h"

namespace solvary {

class DatabaseManager;
class DocumentStore;

/// Stores the feature rows that remote configuration sent, one by one, up to the first that cannot be read.
void storeFeatureRows(const std::string& json);

/// The start-up and the session. Constructing it opens the local database and brings it up to date.
class AppManager : public Singleton<AppManager>, private Owner {
public:
    AppManager();
    ~AppManager();

    /// Runs from the splash, and again whenever a sign-in or logout has replaced the profile.
    /// Answers `Constants::Success` or `Failure` before it returns.
    void appStartUp(const std::function<void(int status)>& statusCallBack);
    /// Loads the profile, or creates a guest's.
    void setupUserProfile();
    /// Runs at the first start-up of the process and on every return from the background.
    void userSessionStarts();

    /// Records where the player is; the name is one of `SceneTypes`.
    void currentScene(std::string_view sceneName);

    /// The row of one of `FeaturesTypes`.
    std::optional<FeaturesConfig> GetFeaturesConfig(int type) const;
    /// Whether the row exists, is switched on and its activation date has passed.
    bool isFeatureAvailable(int type) const;
    void getFeaturesConfigFromCloud();

    /// Applies the board size and block look of the player's test group.
    void checkAndSetupABTest();

    /// The cloud database as the crash reporter's start found it, for the feedback; null until then.
    DocumentStore* firestore = nullptr;

private:
    void runStartUpSteps();
    void setupLocalConfigs();
    void checkForPushReg();
    void APIScheduler();

    std::unique_ptr<DatabaseManager> databaseManager;
    CountryLookup countryLookup;
};

}  // namespace solvary
