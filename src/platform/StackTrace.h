#pragma once

#include <exception>
#include <string>

namespace solvary {

/// The calls that led here, innermost first, one a line, as far as the system can name them. A caught exception has
/// left the place where it was thrown, so this is where it was caught.
std::string stackTrace();

/// The exception's type as the code names it.
std::string typeName(const std::exception& failure);

/// The message, "\r\n" and the trace, as the developer dialogs show a failure.
std::string messageAndTrace(const std::exception& failure);
/// The message and the trace, joined by a line break, as the services' error lines give a failure.
std::string detailsOf(const std::exception& failure);

}  // namespace solvary
