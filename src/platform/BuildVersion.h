#pragma once

#include <string_view>

namespace solvary {

/// The version of this build, as the project declares it ("2.5.3"): the package, the database copies and the
/// version filters of remote rows all take it from here.
std::string_view buildVersion();

}  // namespace solvary
