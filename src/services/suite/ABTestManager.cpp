/*
 * Fetches the group of a test from remote configuration, stores it in the matching entries of
 * `firebaseABTests` and then works out whether the whole setup is complete. Other code reads that
 * result from `globals().isABSetupCompleted`.
 */
#include "services/suite/ABTestManager.h"

#include <algorithm>
#include <utility>

#include "foundation/state/Globals.h"
#include "services/suite/DeveloperLog.h"
#include "services/suite/RemoteConfigCache.h"

namespace solvary {

void ABTestManager::initABTest() {
    // Only the first call clears the list; tests registered after it survive later calls.
    if (!std::exchange(isInitDone, true)) firebaseABTests.clear();
}

void ABTestManager::getABTestRemoteConfig(const std::string& configName) {
    RemoteConfigCache::instance().GetRemoteConfig(
        configName,
        guarded([this, configName](RemoteConfigStates, const RemoteConfig::Values* data, const std::string&) {
            // No data or no such key gives an empty group, and the test still counts as processed,
            // so a failed fetch does not hold up completion.
            onAbTestConfigFetched(configName, data && data->contains(configName) ? data->at(configName) : "");
        }));
}

void ABTestManager::onAbTestConfigFetched(const std::string& testName, const std::string& testType) {
    for (auto& test : firebaseABTests) {
        if (test.testName == testName) test = {true, testName, testType};
    }
    // True for an empty list as well; a name that matches no entry changes none but still
    // refreshes this flag.
    globals().isABSetupCompleted = std::ranges::all_of(firebaseABTests, &FirebaseABTest::isProcessed);
    showLogs(fmt::format("isABProcessComplete: {}", globals().isABSetupCompleted), false);
}

void ABTestManager::setAbTestInUserProfile(const std::string& testName, const std::string& testId) {
    auto& profile = globals().userProfile;
    if (profile.installVersion != profile.appVersion) return;
    profile.abTest = testName;
    // Test "shop" with id "B" is stored as "shop_B".
    profile.abTestId = testName + "_" + testId;
}

void ABTestManager::showLogs(const std::string& msg, bool isEx) {
    logForDevelopers("ABTestManager", msg, isEx);
}

}  // namespace solvary
