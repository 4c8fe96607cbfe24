#pragma once

#include "foundation/records/Field.h"

namespace solvary {

/// A gift waiting for a player in the cloud.
struct UserDataRestoreDef {
    static constexpr int notSet = -100;

    int coins = notSet;
    int maxExp = notSet;
    int isAddFree = notSet;
    int gameRestore = notSet;

    Fields fields() { return {FIELD(coins), FIELD(maxExp), FIELD(isAddFree), FIELD(gameRestore)}; }
    bool operator==(const UserDataRestoreDef&) const = default;
};

}  // namespace solvary
