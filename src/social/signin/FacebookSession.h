#pragma once

#include "shell/ports/SocialSdk.h"

namespace solvary {

/// Brings up the Facebook SDK, and holds game time still while its views cover the game.
class FacebookSession : public SocialSdk, private Owner {
public:
    bool isInitialized() const override;
    void init(Action onComplete) override;
    void activateApp() override;
};

}  // namespace solvary
