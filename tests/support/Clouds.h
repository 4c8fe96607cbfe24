#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/Http.h"
#include "platform/services/DocumentBackend.h"

namespace solvary {

/// The throw-away backend that `server/run once` names; empty when the tests run without it.
inline std::string testServer() {
    const char* address = std::getenv("SOLVARY_TEST_SERVER");
    return address ? address : "";
}

/// The server's master key, which the game never has.
inline std::string testMasterKey() {
    const char* key = std::getenv("SOLVARY_TEST_MASTER_KEY");
    return key ? key : "";
}

/// A request to the test server that passes over every check, as an administrator's would.
inline HttpRequest masterRequest(std::string method, const std::string& path, std::string body = {}) {
    return {.url = testServer() + "/" + path,
            .method = std::move(method),
            .headers = {{"X-Parse-Application-Id", "solvary"},
                        {"Content-Type", "application/json"},
                        {"X-Parse-Master-Key", testMasterKey()}},
            .body = std::move(body)};
}

/// A score in its stored form, padded to 128 digits, which the hosted backend insists on.
inline std::string storedScore(const std::string& digits) {
    return std::string(128 - digits.size(), '0') + digits;
}
inline std::string storedScore(std::int64_t points) {
    return storedScore(std::to_string(points));
}

/// Takes away every document of the collection on the test server, past every check, as an administrator would.
inline void removeAllHosted(const std::string& collection) {
    for (;;) {
        const auto found =
            Http::instance().perform(masterRequest("GET", "classes/" + collection + "?limit=100&keys=objectId"));
        const auto objects = nlohmann::json::parse(found.body).at("results");
        if (objects.empty()) return;
        for (const auto& object : objects) {
            Http::instance().perform(masterRequest(
                "DELETE", "classes/" + collection + "/" + urlEncoded(object.at("objectId").get<std::string>())));
        }
    }
}

inline std::vector<std::string> cloudKinds() {
    if (testServer().empty()) return {"Embedded"};
    return {"Embedded", "Hosted"};
}

/// For suites that run once with each kind of cloud. The hosted runs share one server, so they must not overlap.
class WithEachCloud : public testing::WithParamInterface<std::string> {
protected:
    static std::string cloudAt(const std::string& file) { return GetParam() == "Hosted" ? testServer() : file; }

    /// Clears away what earlier tests left. Every profile that a test writes carries its id in `userId`. The hosted
    /// backend answers only the game's own queries, so there the administrator clears them.
    void removeProfiles(DocumentBackend& cloud) const {
        if (GetParam() == "Hosted") return removeAllHosted("UserProfile");
        for (const Document& document : cloud.query({.collection = "UserProfile", .limit = 1000})) {
            cloud.remove("UserProfile", nlohmann::json::parse(document).at("userId"));
        }
    }
};

#define WITH_EACH_CLOUD(suite) \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(cloudKinds()), [](const auto& kind) { return kind.param; })

}  // namespace solvary
