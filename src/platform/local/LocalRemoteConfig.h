#pragma once

#include "platform/MainQueue.h"
#include "platform/Owner.h"
#include "platform/services/RemoteConfig.h"

namespace solvary {

/// Serves remote_config.json of the data folder, a JSON object of values by key. Without the file there are none.
class LocalRemoteConfig : public RemoteConfig, private Owner {
public:
    void fetch(std::function<void(const Result&)> onFetched) override;

private:
    Worker worker;
};

}  // namespace solvary
