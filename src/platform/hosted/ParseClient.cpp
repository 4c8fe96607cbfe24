#include "platform/hosted/ParseClient.h"

namespace solvary {

HttpRequest ParseClient::request(std::string method, const std::string& path, std::string body) const {
    // Short enough that a dead server is reported before the screens that wait for it give up.
    constexpr double connectSeconds = 5;
    constexpr double totalSeconds = 12;

    return {
        .url = serverUrl + (serverUrl.ends_with('/') ? "" : "/") + path,
        .method = std::move(method),
        .headers = {{"X-Parse-Application-Id", applicationId}, {"Content-Type", "application/json"}},
        .body = std::move(body),
        .connectTimeoutSeconds = connectSeconds,
        .timeoutSeconds = totalSeconds,
    };
}

}  // namespace solvary
