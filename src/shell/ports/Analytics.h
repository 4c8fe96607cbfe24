#pragma once

#include <string>

#include "platform/Singleton.h"
#include "platform/services/EventValues.h"

namespace solvary {

/// What the game reports to the analytics and attribution services.
class Analytics : public Singleton<Analytics> {
public:
    virtual ~Analytics() = default;

    /// An event without parameters, queued until the services are ready. With the flag set, the attribution service
    /// gets a copy that carries the player's values.
    virtual void logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent) = 0;
    /// An event with parameters. These are never queued: before the services are ready they are dropped.
    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;

    /// The player's values, which most attribution events carry.
    virtual AttributionValues createAFEvent() = 0;
    /// An attribution event with exactly these values.
    virtual void sendAttributionEvent(const std::string& name, const AttributionValues& values) = 0;
    /// An attribution event with the player's values, followed by these.
    void sendPlayerEvent(const std::string& name, const AttributionValues& extra) {
        auto values = createAFEvent();
        values.insert(values.end(), extra.begin(), extra.end());
        sendAttributionEvent(name, values);
    }

    /// Adds whole seconds to the play time of the game in progress.
    virtual void savePlayTime(double currentTime) = 0;
    /// Records the game's new highest block in the profile, and reports it when it is the best ever.
    virtual void NewBlockUnlocked(int newExp) = 0;
    /// Stores the profile, resets the milestone offers and reports the end of the game.
    virtual void GameOver(int playTime, bool isGameReset) = 0;
    /// Reports the first opening of each day.
    virtual void HandleAppOpenEvent() = 0;
};

}  // namespace solvary
