#pragma once

#include <array>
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

    static constexpr std::array<const char*, 2> GetEnumValues() {
        return {FeatureConfig_Live, PreDoubleUpTest_Android};
    }
};

/// Fetches the remote values until that has once succeeded, and answers from memory for the rest of the process.
class RemoteConfigCache : public Singleton<RemoteConfigCache>, private Owner {
public:
    /// `data` is null after a failure.
    using Completion =
        std::function<void(RemoteConfigStates state, const RemoteConfig::Values* data, const std::string& message)>;

    /// The value of a key for which the service has none.
    static constexpr const char* defaultValue = "{}";

    /// Requests made while a fetch is under way, or before the suite is ready, share one fetch. A requester
    /// that asks again while it waits is still answered once.
    void GetRemoteConfig(const std::string& requester, Completion OnComplete);

private:
    struct Request {
        std::string requester;
        Completion complete;
    };

    void FetchDataAsync();
    void FetchComplete(const RemoteConfig::Result& result);
    void UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfig::Values* data,
                                 const std::string& message);

    RemoteConfigStates remoteConfigState = RemoteConfigStates::NA;
    RemoteConfig::Values remoteConfigData;
    std::vector<Request> SavedCompleteFunctions;
};

}  // namespace solvary
