#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

class FirebaseManager;

/// The crash reporter's own path to a ready suite, taken as early as the process can.
class CrashlyticsInit : public Singleton<CrashlyticsInit>, private Owner {
public:
    explicit CrashlyticsInit(FirebaseManager& suite);

    /// A bare way to a ready suite: it names the player, and neither reports the start nor sends what is queued.
    void init();

private:
    void checkDependencies(Action onAvailable);
    void mainTheardDo();
    void setUserProperty();

    FirebaseManager& suite;
};

}  // namespace solvary
