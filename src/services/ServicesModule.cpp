/*
 * Passes the shell's start-up calls on to the mediation, the consent region and the remote
 * configuration cache. No answer is kept here: the region is read afresh at each call, and feature
 * rows go straight from the cache to the caller's callback.
 */
#include "services/ServicesModule.h"

#include <utility>

namespace solvary {

void ServicesModule::startMediation() {
    ApplovinManager::instance().initAppLovin();
}

bool ServicesModule::isConsentRegionKnown() {
    return AdMediation::instance().consentGeography() != ConsentGeography::Unknown;
}

std::string ServicesModule::consentRegionName() {
    switch (AdMediation::instance().consentGeography()) {
        case ConsentGeography::Gdpr: return "Gdpr";
        case ConsentGeography::Other: return "Other";
        case ConsentGeography::Unknown: break;
    }
    return "Unknown";
}

// Without data, or when the text is still the cache's default, the callback never runs, so a
// caller must not wait for it.
void ServicesModule::fetchFeatureRows(std::function<void(const std::string& json)> onFetched) {
    remoteConfig.GetRemoteConfig(
        RemoteConfigKeys::FeatureConfig_Live,
        [onFetched = std::move(onFetched)](RemoteConfigStates, const RemoteConfig::Values* data, const std::string&) {
            if (!data) return;
            const std::string& rows = data->at(RemoteConfigKeys::FeatureConfig_Live);
            if (rows != RemoteConfigCache::defaultValue) onFetched(rows);
        });
}

}  // namespace solvary
