#include "platform/hosted/HostedRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace solvary {

void HostedRemoteConfig::fetch(std::function<void(const Result&)> onFetched) {
    const auto read = [](const HttpResponse& response) -> Result {
        if (response.status == 0) return {Status::Unreachable, {}};
        const auto body = parseJsonOrNull(response.body);
        if (!response.ok() || !body.contains("params")) return {Status::BadAnswer, {}};
        return parse(body["params"].dump());
    };
    Http::instance().send(client.request("GET", "config"),
                          [=](const HttpResponse& response) { onFetched(read(response)); });
}

}  // namespace solvary
