/*
 * Turns crash reports into journal entries, whose `kind` value tells log lines, exceptions and
 * keys apart.
 */
#pragma once

#include "platform/local/ReportJournal.h"
#include "platform/services/CrashReporter.h"

namespace solvary {

class LocalCrashReporter : public CrashReporter {
public:
    void log(const std::string& line) override { journal.write(line, {{"kind", "log"}}); }
    void recordException(const std::string& message) override { journal.write(message, {{"kind", "exception"}}); }
    void setCustomKey(const std::string& key, const std::string& value) override {
        journal.write(key, {{"kind", "key"}, {"value", value}});
    }
    // Ends up as an ordinary entry of kind "key" under the name userId, so a new id adds an entry.
    void setUserId(const std::string& userId) override { setCustomKey("userId", userId); }
    bool isCollectionEnabled() const override { return true; }

    ReportJournal journal{"crash"};
};

}  // namespace solvary
