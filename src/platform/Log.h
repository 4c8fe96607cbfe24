#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

enum class LogLevel { Debug, Warning, Error };

/// The log, on standard error, and the record of exceptions that nobody else handled. Main thread only.
class Log : public Singleton<Log> {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;
    using ExceptionListener = std::function<void(const std::exception&)>;

    /// Debug lines are written only while this is set.
    bool debugEnabled = false;
    /// Whether lines reach standard error; the listeners hear them either way.
    bool printed = true;

    void write(LogLevel level, std::string_view text);
    void listen(const Owner& owner, Listener listener);

    /// Logs an exception caught by the frame loop, the scheduler or the back key, and tells the listeners.
    void caught(const std::exception& exception);
    void listenToExceptions(const Owner& owner, ExceptionListener listener);
    /// Keeps the message of an exception that its catcher drops on purpose, for the tools; writes no line and tells
    /// only the listeners to dropped exceptions.
    void dropped(const std::exception& exception);
    void listenToDropped(const Owner& owner, ExceptionListener listener);
    /// The messages of the latest exceptions passed to `caught`.
    const std::vector<std::string>& caughtMessages() const { return messages; }

private:
    void keep(const std::exception& exception);

    std::vector<std::pair<Lifetime, Listener>> listeners;
    std::vector<std::pair<Lifetime, ExceptionListener>> exceptionListeners;
    std::vector<std::pair<Lifetime, ExceptionListener>> droppedListeners;
    std::vector<std::string> messages;
};

/// Runs the action; an exception goes to `Log::caught` and the game goes on.
void attempt(const Action& action);

namespace log {

/// Also safe where no Log lives.
void write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace log
}  // namespace solvary
