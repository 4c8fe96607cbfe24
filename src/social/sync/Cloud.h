#pragma once

#include "foundation/state/Constants.h"
#include "platform/services/DocumentStore.h"

namespace solvary {

/// Each holds at most one document per player, under the player's user id.
struct Collections {
    static constexpr const char* profiles = "UserProfile";
    static constexpr const char* feedback = "UserFeedback";
    static constexpr const char* gifts = "UserDataRestore";
};

/// The cloud database; nullptr until the services are ready.
DocumentStore* cloudDatabase();

template <class Value>
int statusOf(const DocumentAnswer<Value>& answer) {
    return answer.ok() ? Constants::Success : Constants::Failure;
}

}  // namespace solvary
