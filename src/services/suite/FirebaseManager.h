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
/// the one that arrives first introduces the player, and each keeps a handle to the cloud database of its own.
class FirebaseManager : public Singleton<FirebaseManager>, private Owner {
public:
    FirebaseManager(AnalyticsGateway& analytics, CrashGateway& crashes) : analytics(analytics), crashes(crashes) {}

    /// Once the suite is ready, later calls do nothing; the first call always checks.
    void Init();

    /// The cloud document database as `Init` found it, for the profile, the sign-ins, the gifts and the
    /// leaderboards; null until then.
    static DocumentStore* firestore() { return find() ? find()->database : nullptr; }
    /// Runs the action now when the suite is ready, or else once `Init` has found it ready.
    void whenReady(Action action);

    /// Ends either path. The job is scheduled under its key only when the suite was not ready before.
    void onSuiteAvailable(std::string_view jobKey, Action job);
    static void markReady();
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
    DocumentStore* database = nullptr;
    bool hasChecked = false;
    std::size_t mainThreadId = currentThreadId();
};

}  // namespace solvary
