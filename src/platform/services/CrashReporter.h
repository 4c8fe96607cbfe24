#pragma once

#include <string>

#include "platform/Singleton.h"

namespace solvary {

class CrashReporter : public Singleton<CrashReporter> {
public:
    virtual ~CrashReporter() = default;

    /// Adds a line to the trail that accompanies the next report.
    virtual void log(const std::string& line) = 0;
    virtual void recordException(const std::string& message) = 0;
    virtual void setCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual bool isCollectionEnabled() const = 0;
};

}  // namespace solvary
