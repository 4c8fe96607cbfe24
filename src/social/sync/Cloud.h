#pragma once

#include <map>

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

/// The documents of a collection in which each of those fields holds that text.
DocumentQuery CreateQueryRestore(std::string collection, const std::map<std::string, std::string>& whereEqual = {});

template <class Value>
int statusOf(const DocumentAnswer<Value>& answer) {
    return answer.ok() ? Constants::Success : Constants::Failure;
}

}  // namespace solvary
