/*
 * Settles once where the documents live, then chooses the hosted or the embedded implementation by
 * whether that place is a web address. Both open functions put the question to `server`, so
 * documents and remote configuration cannot end up on different sides.
 */
#include "app/CloudLocation.h"

#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/hosted/HostedDocuments.h"
#include "platform/hosted/HostedRemoteConfig.h"
#include "platform/local/EmbeddedDocuments.h"
#include "platform/local/LocalRemoteConfig.h"

namespace solvary {

CloudLocation::CloudLocation(std::string pathOrUrl) : location(std::move(pathOrUrl)) {
    if (location.empty()) location = setting("cloud.location");
    if (location.empty()) location = dataPath("cloud.sqlite");
}

std::optional<ParseClient> CloudLocation::server() const {
    if (!isWebAddress(location)) return std::nullopt;
    return ParseClient{location, setting("cloud.applicationId")};
}

std::unique_ptr<DocumentBackend> CloudLocation::openDocuments() const {
    if (const auto client = server()) return std::make_unique<HostedDocuments>(*client);
    return std::make_unique<EmbeddedDocuments>(location);
}

std::unique_ptr<RemoteConfig> CloudLocation::openRemoteConfig() const {
    if (const auto client = server()) return std::make_unique<HostedRemoteConfig>(*client);
    // The location plays no part here: a database path concerns the documents alone.
    return std::make_unique<LocalRemoteConfig>();
}

}  // namespace solvary
