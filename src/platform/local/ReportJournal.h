#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/EventValues.h"

namespace solvary {

/// Keeps what would have been sent to one service, as JSON lines in reports/NAME.jsonl of the data folder.
/// A full file becomes NAME.jsonl.1 and replaces the one before it. A line that cannot be written is dropped.
class ReportJournal {
public:
    static constexpr long maxBytes = 256 << 10;

    explicit ReportJournal(std::string name);

    void write(const std::string& entry, const EventParameters& values);

    const std::string name;
    /// Makes every write throw, as a broken service would.
    bool failing = false;
    /// Hears every entry; its values come as a JSON object.
    std::function<void(const std::string& entry, const std::string& values)> observer;

private:
    void append(const std::string& line);

    std::string path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
};

}  // namespace solvary
