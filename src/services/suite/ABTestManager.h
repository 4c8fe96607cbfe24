#pragma once

#include <string>
#include <vector>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

struct FirebaseABTest {
    bool isProcessed = false;
    std::string testName;
    std::string testType;
};

/// The registry of A/B tests whose groups are dealt by remote configuration. This version runs none.
class ABTestManager : public Singleton<ABTestManager>, private Owner {
public:
    void initABTest();

    /// Fetches the group of the registered test of that name.
    void getABTestRemoteConfig(const std::string& configName);
    void onAbTestConfigFetched(const std::string& testName, const std::string& testType);
    /// Only players who installed this very version join a test.
    void setAbTestInUserProfile(const std::string& testName, const std::string& testId);

    static void showLogs(const std::string& msg, bool isEx);

    std::vector<FirebaseABTest> firebaseABTests;

private:
    bool isInitDone = false;
};

}  // namespace solvary
