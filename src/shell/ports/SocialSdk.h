#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// The social network's sign-in service, as far as the session needs it.
class SocialSdk : public Singleton<SocialSdk> {
public:
    virtual ~SocialSdk() = default;

    virtual bool isInitialized() const = 0;
    /// `onComplete` runs whether or not it succeeded. Game time stands still while the service's own views are up.
    virtual void init(Action onComplete) = 0;
    virtual void activateApp() = 0;
};

}  // namespace solvary
