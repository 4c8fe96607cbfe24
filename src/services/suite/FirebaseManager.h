#pragma once

#include <string_view>
#include <vector>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

class AnalyticsGateway;
class CrashGateway;
class DocumentStore;

/// Brings the services suite up and knows when it is ready. Two paths lead there, `Init` and `CrashlyticsInit`;
/// the one that arrives first introduces the player.
class FirebaseManager : public Singleton<FirebaseManager>, private Owner {
public:
    FirebaseManager(AnalyticsGateway& analytics, CrashGateway& crashes) : analytics(analytics), crashes(crashes) {}

    void Init();

    /// The cloud document database; null until the suite is ready.
    static DocumentStore* firestore();
    /// Runs the action now, or as soon as the suite is ready.
    void whenReady(Action action);

    /// Ends either path. The job is scheduled under its key only when the suite was not ready before.
    void onSuiteAvailable(std::string_view jobKey, Action job);
    /// Runs the actions that were waiting for it.
    void markReady();
    /// Sends what was reported before the suite was ready.
    void flushQueues();
    /// Tells analytics and the crash reporter who is playing.
    void identifyPlayer();
    static void setUserIds();

    /// Writes for developers only.
    static void debugLog(std::string_view msg, bool isEx);
    /// Logs an error unless that is the thread which runs the game.
    void displayThread(std::size_t id) const;
    static std::size_t currentThreadId();

private:
    void setUserInfo();
    void setUserProperty();

    AnalyticsGateway& analytics;
    CrashGateway& crashes;
    std::vector<Action> OnFirebaseInit;
    std::size_t mainThreadId = currentThreadId();
};

}  // namespace solvary
