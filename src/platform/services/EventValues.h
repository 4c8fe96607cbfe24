#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace solvary {

/// The parameters of an analytics event, in the order in which they are sent.
using EventValue = std::variant<std::int64_t, double, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// The texts of an attribution event, in the order in which they are sent.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

/// Events to which the analytics service gives a meaning of its own.
struct StandardEvents {
    static constexpr const char* tutorialBegin = "tutorial_begin";
    static constexpr const char* tutorialComplete = "tutorial_complete";
    static constexpr const char* share = "share";
    static constexpr const char* login = "login";
    static constexpr const char* earnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* spendVirtualCurrency = "spend_virtual_currency";
};

}  // namespace solvary
