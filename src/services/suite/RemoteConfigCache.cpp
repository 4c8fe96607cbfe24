#include "services/suite/RemoteConfigCache.h"

#include <utility>

#include "platform/Log.h"
#include "services/suite/FirebaseManager.h"

namespace solvary {

void RemoteConfigCache::GetRemoteConfig(Completion OnComplete) {
    if (remoteConfigState == RemoteConfigStates::Successful) {
        OnComplete(remoteConfigState, &remoteConfigData, "Data Already Recived");
        return;
    }
    SavedCompleteFunctions.push_back(std::move(OnComplete));
    if (remoteConfigState == RemoteConfigStates::Fetching) return;

    remoteConfigState = RemoteConfigStates::Fetching;
    FirebaseManager::instance().whenReady(guarded([this] { FetchDataAsync(); }));
}

void RemoteConfigCache::FetchDataAsync() {
    RemoteConfig::instance().fetch(guarded([this](const RemoteConfig::Result& result) { FetchComplete(result); }));
}

void RemoteConfigCache::FetchComplete(const RemoteConfig::Result& result) {
    if (result.status != RemoteConfig::Status::Success) {
        const bool answered = result.status == RemoteConfig::Status::BadAnswer;
        UpdateRemoteConfigState(RemoteConfigStates::Failed, nullptr,
                                answered ? "Failed t Fetch Data" : "Failed to Fetch Data");
        return;
    }
    for (const auto& [key, value] : result.values) remoteConfigData[key] = value;
    UpdateRemoteConfigState(RemoteConfigStates::Successful, &remoteConfigData, "Successfully Recived Data");
}

void RemoteConfigCache::UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfig::Values* data,
                                                const std::string& message) {
    remoteConfigState = state;
    for (const auto& complete : std::exchange(SavedCompleteFunctions, {})) {
        attempt([&] { complete(state, data, message); });
    }
}

}  // namespace solvary
