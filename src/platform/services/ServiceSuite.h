#pragma once

#include <functional>

#include "platform/Singleton.h"

namespace solvary {

/// The runtime that analytics, crash reports, remote configuration, push and the document database share.
class ServiceSuite : public Singleton<ServiceSuite> {
public:
    enum class Status { Available = 0, Unavailable = 1 };

    virtual ~ServiceSuite() = default;

    /// Answers on the main thread in a later frame. The services may be used after `Available`.
    virtual void checkDependencies(std::function<void(Status)> onChecked) = 0;
};

}  // namespace solvary
