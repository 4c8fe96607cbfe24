/*
 * Answers the dependency check with a settable status, which is read when the posted answer runs
 * and not at the request.
 */
#pragma once

#include "platform/local/Later.h"
#include "platform/services/ServiceSuite.h"

namespace solvary {

class LocalSuite : public ServiceSuite, private Owner {
public:
    void checkDependencies(std::function<void(Status)> onChecked) override {
        later(*this, [this, onChecked] { onChecked(status); });
    }

    /// What the checks answer.
    Status status = Status::Available;
};

}  // namespace solvary
