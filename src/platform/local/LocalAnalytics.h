/*
 * Records analytics calls as entries of a single journal.
 */
#pragma once

#include "platform/local/ReportJournal.h"
#include "platform/services/AnalyticsService.h"

namespace solvary {

class LocalAnalytics : public AnalyticsService {
public:
    void logEvent(const std::string& name, const EventParameters& parameters) override {
        journal.write(name, parameters);
    }
    void setUserId(const std::string& userId) override { setUserProperty("userId", userId); }
    // The property's name becomes the entry's key: `setUserId("42")` passes through here and
    // writes "user_property" with userId = 42.
    void setUserProperty(const std::string& name, const std::string& value) override {
        journal.write("user_property", {{name, value}});
    }

    ReportJournal journal{"analytics"};
};

}  // namespace solvary
