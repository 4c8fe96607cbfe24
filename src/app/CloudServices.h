#pragma once

#include "app/CloudLocation.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/RemoteConfig.h"

namespace solvary {

/// The two services that are either embedded or hosted.
struct CloudServices {
    explicit CloudServices(const CloudLocation& location)
        : documents(location.openDocuments()), remoteConfig(location.openRemoteConfig()) {}

    DocumentStore documents;
    std::unique_ptr<RemoteConfig> remoteConfig;
};

}  // namespace solvary
