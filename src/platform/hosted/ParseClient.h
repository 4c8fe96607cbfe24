#pragma once

#include <string>

#include "platform/Http.h"

namespace solvary {

/// Addresses requests to the REST API of a Parse Server. It never holds the master key.
struct ParseClient {
    /// Such as "https://example.org/parse".
    std::string serverUrl;
    std::string applicationId;

    HttpRequest request(std::string method, const std::string& path, std::string body = {}) const;
};

}  // namespace solvary
