/*
 * The interface through which game code reports named events, with their ordered and typed
 * parameters, and describes the user they belong to.
 */
#pragma once

#include <string>

#include "platform/Singleton.h"
#include "platform/services/EventValues.h"

namespace solvary {

class AnalyticsService : public Singleton<AnalyticsService> {
public:
    virtual ~AnalyticsService() = default;

    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace solvary
