/*
 * Filters log lines, prints them to standard error, hands them to listeners and keeps the messages
 * of recent exceptions. An exception stopped by `attempt` goes to `Log::caught`, which stores its
 * message, writes an error line and then tells the exception listeners. Listeners are held with
 * the lifetime of their owner, and `tell` drops those whose owner is gone. The free functions also
 * work while no Log lives, by printing directly.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace solvary {
namespace {

constexpr std::size_t maxCaughtMessages = 1000;

void print(LogLevel level, std::string_view text) {
    static spdlog::logger logger = [] {
        spdlog::logger made("solvary", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %l: %v");
        // A new logger starts at level info, which would drop the debug lines.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    switch (level) {
        case LogLevel::Debug: return logger.debug(text);
        case LogLevel::Warning: return logger.warn(text);
        case LogLevel::Error: return logger.error(text);
    }
}

/// The listeners are out of the list while they run, so one that logs is not called by its own line.
template <class Listener, class... Args>
void tell(std::vector<std::pair<Lifetime, Listener>>& listeners, const Args&... args) {
    // Listeners added during the round land in the emptied list; the survivors are put back in
    // front of them below, so the order of subscription holds.
    auto told = std::exchange(listeners, {});
    for (const auto& [life, listener] : told) {
        try {
            if (life.alive()) listener(args...);
        } catch (const std::exception& failure) {
            // Printed directly, because `caught` would bring the failure back to the listeners.
            print(LogLevel::Error, failure.what());
        }
    }
    std::erase_if(told, [](const auto& entry) { return !entry.first.alive(); });
    listeners.insert(listeners.begin(), std::make_move_iterator(told.begin()), std::make_move_iterator(told.end()));
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Debug && !debugEnabled) return;
    if (printed) print(level, text);
    tell(listeners, level, text);
}

void Log::listen(const Owner& owner, Listener listener) {
    listeners.emplace_back(owner.lifetime(), std::move(listener));
}

void Log::dropped(const std::exception& exception) {
    keep(exception);
    tell(droppedListeners, exception);
}

void Log::listenToDropped(const Owner& owner, ExceptionListener listener) {
    droppedListeners.emplace_back(owner.lifetime(), std::move(listener));
}

void Log::keep(const std::exception& exception) {
    // At 1000 messages the oldest makes room, so the 1001st pushes out the first.
    if (messages.size() == maxCaughtMessages) messages.erase(messages.begin());
    messages.emplace_back(exception.what());
}

void Log::caught(const std::exception& exception) {
    keep(exception);
    write(LogLevel::Error, fmt::format("Caught: {}", exception.what()));
    tell(exceptionListeners, exception);
}

void Log::listenToExceptions(const Owner& owner, ExceptionListener listener) {
    exceptionListeners.emplace_back(owner.lifetime(), std::move(listener));
}

void attempt(const Action& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        if (auto* log = Log::find()) {
            log->caught(exception);
        } else {
            print(LogLevel::Error, exception.what());
        }
    }
}

void log::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    auto* log = Log::find();
    // Checked before the text is formatted; with no Log to enable them, debug lines are dropped.
    if (level == LogLevel::Debug && !(log && log->debugEnabled)) return;
    const std::string text = fmt::vformat(format, args);
    if (log) {
        log->write(level, text);
    } else {
        print(level, text);
    }
}

}  // namespace solvary
