#pragma once

#include <optional>

#include "foundation/records/UserProfile.h"
#include "platform/services/DocumentBackend.h"

/// The profile as a cloud document.
namespace solvary::profile_document {

/// Carries this device's system and version, and nothing that is the device's own business.
Document write(UserProfile profile);

/// Anybody may have written the document, so what is read is always fit to use: fields that are missing or of the
/// wrong type stay unset, a score that is no number is zero, counts and blocks are in range, the name is one line of
/// bounded length without direction overrides, and the picture address is a web address or empty.
UserProfile read(const Document& document);

/// The profile with the highest block; the earliest among equals. Documents without a user id do not count.
std::optional<UserProfile> furthest(const std::vector<Document>& documents);

}  // namespace solvary::profile_document
