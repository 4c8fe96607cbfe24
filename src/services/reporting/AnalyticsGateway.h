#pragma once

#include "shell/ports/Analytics.h"

namespace solvary {

/// The way to the analytics and attribution services, and the reports of the game's own milestones.
class AnalyticsGateway : public Analytics {
public:
    void logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent) override;
    void logEvent(const std::string& name, const EventParameters& parameters) override;
    AttributionValues createAFEvent() override;
    void sendAttributionEvent(const std::string& name, const AttributionValues& values) override;

    void saveFirebaseEvents(const std::string& evt);
    void logFirebasePendingEvents();

    void savePlayTime(double currentTime) override;
    int getPlayTime() const;
    void clearePlayTime();

    void NewBlockUnlocked(int newExp) override;
    void GameOver(int playTime, bool isGameReset) override;
    void HandleAppOpenEvent() override;
    /// Reports, once each, an opening on the first, third and seventh day after the install.
    void HandleAppOpenDay();

    static bool doLogEventForBlock(int val);

private:
    void reportBestBlock(int previousBest, int newBest);
};

}  // namespace solvary
