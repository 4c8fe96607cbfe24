#pragma once

#include <string>

#include "platform/Owner.h"

namespace solvary {

struct HttpResponse;

/// Fetches every country's flag from the service named by the setting "developer.flagHost".
class DownloadFlags : private Owner {
public:
    explicit DownloadFlags(std::string folder = "Flags");

    /// Writes CODE.png for each flag that arrives while this object lives.
    void getAllFlags();

private:
    void store(const std::string& code, int index, const HttpResponse& response) const;

    std::string folder;
};

}  // namespace solvary
