#pragma once

#include "platform/MainQueue.h"
#include "platform/hosted/ParseClient.h"
#include "platform/services/RemoteConfig.h"

namespace solvary {

/// The configuration parameters of a Parse Server.
class HostedRemoteConfig : public RemoteConfig {
public:
    explicit HostedRemoteConfig(ParseClient client) : client(std::move(client)) {}

    void fetch(std::function<void(const Result&)> onFetched) override;

private:
    ParseClient client;
    Worker worker;
};

}  // namespace solvary
