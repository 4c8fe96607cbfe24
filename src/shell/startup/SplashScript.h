#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// Starts the application and goes on to the home scene, on a first start after a short wait for the player's country.
class SplashScript : public Node {
public:
    void start() override;

private:
    void checkForCountry();
    Routine waitForCountryCallback();
};

}  // namespace solvary
