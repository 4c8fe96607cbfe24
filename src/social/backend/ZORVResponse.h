#pragma once

#include <string>
#include <string_view>

namespace solvary {

/// The envelope of every reply of the game's own backend.
struct ZORVResponse {
    /// `Constants::Success` when the request succeeded.
    int status = 0;
    std::string statusMsg;
    int errorCode = 0;
    std::string errorMsg;
    int http_status = 0;
    /// A text as it is, any other value as its JSON; empty when absent.
    std::string data;

    /// Throws JsonError.
    static ZORVResponse parse(std::string_view body);
};

}  // namespace solvary
