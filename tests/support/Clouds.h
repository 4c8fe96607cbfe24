#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/services/DocumentBackend.h"

namespace solvary {

/// The throw-away backend that `server/run once` names; empty when the tests run without it.
inline std::string testServer() {
    const char* address = std::getenv("SOLVARY_TEST_SERVER");
    return address ? address : "";
}

inline std::vector<std::string> cloudKinds() {
    if (testServer().empty()) return {"Embedded"};
    return {"Embedded", "Hosted"};
}

/// For suites that run once with each kind of cloud. The hosted runs share one server, so they must not overlap.
class WithEachCloud : public testing::WithParamInterface<std::string> {
protected:
    static std::string cloudAt(const std::string& file) { return GetParam() == "Hosted" ? testServer() : file; }

    /// Clears away what earlier tests left. Every profile that a test writes carries its id in `userId`.
    static void removeProfiles(DocumentBackend& cloud) {
        for (const Document& document : cloud.query({.collection = "UserProfile", .limit = 1000})) {
            cloud.remove("UserProfile", nlohmann::json::parse(document).at("userId"));
        }
    }
};

#define WITH_EACH_CLOUD(suite) \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(cloudKinds()), [](const auto& kind) { return kind.param; })

}  // namespace solvary
