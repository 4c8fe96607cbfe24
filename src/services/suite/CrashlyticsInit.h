#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

class FirebaseManager;

/// The crash reporter's own path to a ready suite, taken as early as the process can.
class CrashlyticsInit : public Singleton<CrashlyticsInit>, private Owner {
public:
    explicit CrashlyticsInit(FirebaseManager& suite);

private:
    void mainTheardDo();
    void setUserProperty();

    FirebaseManager& suite;
};

}  // namespace solvary
