#pragma once

#include "platform/Singleton.h"

namespace solvary {

/// The sign-in or sign-out that somebody may be waiting for.
class AccountOperations : public Singleton<AccountOperations> {
public:
    virtual ~AccountOperations() = default;

    /// Gives the waiting caller, if there is one, its only answer.
    virtual void answer(int status) = 0;
};

}  // namespace solvary
