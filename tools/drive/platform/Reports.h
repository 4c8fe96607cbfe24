#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "platform/Singleton.h"

namespace solvary {

using Json = nlohmann::json;

/// Something that the game told the outside world.
struct Report {
    /// "analytics", "attribution", "crash", "link", "share" or "sound".
    std::string to;
    std::string name;
    Json values = Json::object();
};

class Reports : public Singleton<Reports> {
public:
    void add(Report report) { pending.push_back(std::move(report)); }
    /// All since the last call.
    std::vector<Report> take() { return std::exchange(pending, {}); }

private:
    std::vector<Report> pending;
};

}  // namespace solvary
