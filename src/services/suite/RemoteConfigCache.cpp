/*
 * Serves remote configuration values to several requesters from one shared fetch. A request is
 * answered at once from memory or joins the waiting list, and the first to find no fetch running
 * starts one: defaults, fetch and activation follow in turn, each step begun by the callback of
 * the one before. Both outcomes end in UpdateRemoteConfigState, which answers the whole list.
 * After a failure the state lets the next request start over.
 */
#include "services/suite/RemoteConfigCache.h"

#include <algorithm>
#include <utility>

#include "foundation/state/Globals.h"
#include "platform/Log.h"
#include "services/suite/FirebaseManager.h"

namespace solvary {

void RemoteConfigCache::GetRemoteConfig(const std::string& requester, Completion OnComplete) {
    if (remoteConfigState == RemoteConfigStates::Successful) {
        OnComplete(remoteConfigState, &remoteConfigData, "Data Already Recived");
        return;
    }
    // The callback of a repeated request is dropped; the one queued first is the one that gets the
    // answer.
    if (std::ranges::count(SavedCompleteFunctions, requester, &Request::requester) > 0) return;
    SavedCompleteFunctions.push_back({requester, std::move(OnComplete)});
    if (remoteConfigState == RemoteConfigStates::Fetching) return;

    remoteConfigState = RemoteConfigStates::Fetching;
    for (const char* key : RemoteConfigKeys::GetEnumValues()) remoteConfigData.try_emplace(key, defaultValue);
    FirebaseManager::instance().whenReady(guarded(
        [this] { RemoteConfig::instance().setDefaults(remoteConfigData, guarded([this] { FetchDataAsync(); })); }));
}

void RemoteConfigCache::FetchDataAsync() {
    RemoteConfig::instance().fetch(guarded([this](const RemoteConfig::Result& result) { FetchComplete(result); }));
}

void RemoteConfigCache::FetchComplete(const RemoteConfig::Result& result) {
    if (result.status != RemoteConfig::Status::Success) {
        const bool answered = result.status == RemoteConfig::Status::BadAnswer;
        if (answered) log::warn("The remote configuration was refused: {}", result.refusal);
        UpdateRemoteConfigState(RemoteConfigStates::Failed, nullptr,
                                answered ? "Failed t Fetch Data" : "Failed to Fetch Data");
        return;
    }
    // Fetched values are laid over the defaults, so a key that activation does not return keeps
    // its "{}".
    for (const auto& [key, value] : RemoteConfig::instance().activate(result.values)) remoteConfigData[key] = value;
    UpdateRemoteConfigState(RemoteConfigStates::Successful, &remoteConfigData, "Successfully Recived Data");
    globals().remoteConfigFetchDone = true;
}

void RemoteConfigCache::UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfig::Values* data,
                                                const std::string& message) {
    remoteConfigState = state;
    // The list is emptied before the first callback runs, so a callback that asks again after a
    // failure joins a new list and not the one being walked.
    for (const auto& request : std::exchange(SavedCompleteFunctions, {})) {
        attempt([&] { request.complete(state, data, message); });
    }
}

}  // namespace solvary
