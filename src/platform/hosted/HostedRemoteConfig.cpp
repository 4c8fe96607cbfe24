#include "platform/hosted/HostedRemoteConfig.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace solvary {
namespace {

/// A configuration is a few kilobytes; the game reads its values again on the main thread.
constexpr std::size_t mostBytes = 1 << 20;

RemoteConfig::Result read(const HttpResponse& response) {
    if (response.tooLong) return {RemoteConfig::Status::BadAnswer, {}, "longer than any configuration of the game"};
    if (response.status == 0) return {RemoteConfig::Status::Unreachable, {}, response.error};
    const auto body = parseJsonOrNull(response.body);
    if (!response.ok() || !body.contains("params")) {
        return {RemoteConfig::Status::BadAnswer, {}, fmt::format("status {} without parameters", response.status)};
    }
    return RemoteConfig::parse(body["params"].dump());
}

}  // namespace

void HostedRemoteConfig::fetch(std::function<void(const Result&)> onFetched) {
    HttpRequest request = client.request("GET", "config");
    request.maxBytes = mostBytes;
    // Moved on, so that whatever the callback holds is released on the main thread.
    worker.run([request = std::move(request), onFetched = std::move(onFetched)]() mutable {
        MainQueue::instance().post([onFetched = std::move(onFetched),
                                    result = read(Http::instance().perform(request))] { onFetched(result); });
    });
}

}  // namespace solvary
