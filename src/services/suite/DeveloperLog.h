#pragma once

#include <string_view>

#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"

namespace solvary {

/// A line that an ordinary player's log never gets, not even as an error.
inline void logForDevelopers(std::string_view source, std::string_view message, bool isError) {
    if (!uiGlobals().isDeveloperUser && !uiGlobals().isDevSet) return;
    log::write(isError ? LogLevel::Error : LogLevel::Debug, "{}: {}", fmt::make_format_args(source, message));
}

}  // namespace solvary
