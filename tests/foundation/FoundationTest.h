#pragma once

#include "foundation/FoundationModule.h"
#include "support/PlatformTest.h"

namespace solvary {

/// The platform and the process-wide state, without a database or a game.
class FoundationTest : public PlatformTest {
protected:
    static UserProfile newProfile() {
        UserProfile profile;
        profile.populateDefaultValues();
        return profile;
    }

    std::optional<FoundationModule> foundation{std::in_place};
};

}  // namespace solvary
