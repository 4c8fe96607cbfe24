#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/services/RemoteConfig.h"

namespace solvary {

enum class RemoteConfigStates { NA, Fetching, Failed, Successful };

struct RemoteConfigKeys {
    static constexpr const char* FeatureConfig_Live = "Android_FeatureConfig_Live";
    static constexpr const char* PreDoubleUpTest_Android = "Android_PreDoubleUpTest";
};

/// Fetches the remote values until that has once succeeded, and answers from memory for the rest of the process.
class RemoteConfigCache : public Singleton<RemoteConfigCache>, private Owner {
public:
    /// `data` is null after a failure.
    using Completion =
        std::function<void(RemoteConfigStates state, const RemoteConfig::Values* data, const std::string& message)>;

    /// The value of a key for which the service has none.
    static constexpr const char* defaultValue = "{}";

    /// Requests made while a fetch is under way, or before the suite is ready, share one fetch.
    void GetRemoteConfig(Completion OnComplete);

private:
    void FetchDataAsync();
    void FetchComplete(const RemoteConfig::Result& result);
    void UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfig::Values* data,
                                 const std::string& message);

    RemoteConfigStates remoteConfigState = RemoteConfigStates::NA;
    RemoteConfig::Values remoteConfigData{
        {RemoteConfigKeys::FeatureConfig_Live, defaultValue},
        {RemoteConfigKeys::PreDoubleUpTest_Android, defaultValue},
    };
    std::vector<Completion> SavedCompleteFunctions;
};

}  // namespace solvary
