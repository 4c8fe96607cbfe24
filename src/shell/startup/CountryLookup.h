#pragma once

#include <string>

#include "platform/Owner.h"

namespace solvary {

struct HttpResponse;

/// Finds out the player's country: by IP address when a service is set, else from the system's locale.
class CountryLookup : private Owner {
public:
    static bool isCountryKnown();

    /// Does nothing when the country is known, the device is offline or a lookup is running.
    void getIPLocation();
    /// Takes the country and region from the service's answer, which may hold anything.
    void getIPLocationCallback(const HttpResponse& response);

private:
    void store(const std::string& country, const std::string& region);
};

}  // namespace solvary
