#pragma once

#include <string>

#include "platform/Singleton.h"
#include "platform/services/EventValues.h"

namespace solvary {

/// Told where an install, or an opening of the game, came from. The payloads are JSON objects.
class ConversionListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionListener() = default;
};

struct AdRevenue {
    std::string network;
    std::string mediator;
    double amount = 0;
    std::string currency;
    AttributionValues extras;
};

/// Ties installs, in-game events and advert revenue to the campaign that brought the player.
class AttributionService : public Singleton<AttributionService> {
public:
    struct Options {
        std::string developerKey;
        std::string customerUserId;
        bool debugLogging = false;
    };

    virtual ~AttributionService() = default;

    /// Events are accepted before the start too. The listener lives as long as frames run.
    virtual void start(const Options& options, ConversionListener& listener) = 0;
    virtual void sendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void logAdRevenue(const AdRevenue& revenue) = 0;
    virtual std::string installId() const = 0;
};

}  // namespace solvary
