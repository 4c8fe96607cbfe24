#pragma once

#include <span>
#include <string_view>

namespace solvary {

struct Country {
    std::string_view name;  ///< As profiles hold it.
    std::string_view code;  ///< ISO 3166-1 alpha-2, in capitals.
};

/// Every country and territory. Two come first under a second name, so a lookup by code finds those.
std::span<const Country> countries();

/// Exact matches; nullptr when there is none.
const Country* findCountryByName(std::string_view name);
const Country* findCountryByCode(std::string_view code);

}  // namespace solvary
