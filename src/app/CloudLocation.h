#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/hosted/ParseClient.h"
#include "platform/services/DocumentBackend.h"
#include "platform/services/RemoteConfig.h"

namespace solvary {

/// Where this run's cloud is: a SQLite file, or a hosted backend.
class CloudLocation {
public:
    /// A path or an address. When it is empty the settings decide, and failing that the data folder holds the file.
    explicit CloudLocation(std::string pathOrUrl);

    /// Nothing unless the cloud is hosted.
    std::optional<ParseClient> server() const;
    std::unique_ptr<DocumentBackend> openDocuments() const;
    std::unique_ptr<RemoteConfig> openRemoteConfig() const;

private:
    std::string location;
};

}  // namespace solvary
