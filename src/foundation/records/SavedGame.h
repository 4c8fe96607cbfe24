#pragma once

#include "foundation/records/Field.h"

namespace solvary {

/// The game in progress, kept as JSON in UserProfile::savedGame (see RecordJson.h).
struct SavedGame {
    /// The preference that keeps a game whose profile could not be written. Whatever replaces that game deletes it.
    static constexpr const char* rescueKey = "ExpSaveGame";

    std::vector<int> blocksList{};  ///< An exponent per tile id, 0 for an empty tile.
    int winMin = 0;
    int winMax = 0;
    int maxBlockExp = 0;
    int newBlockExp1 = 0;  ///< The dock's blocks, -1 for none.
    int newBlockExp2 = 0;
    double time = 0;  ///< Seconds played.

    Fields fields() {
        return {FIELD(blocksList),   FIELD(winMin),       FIELD(winMax), FIELD(maxBlockExp),
                FIELD(newBlockExp1), FIELD(newBlockExp2), FIELD(time)};
    }
    bool operator==(const SavedGame&) const = default;
};

struct BlocksCollected {
    int block = 0;
    int count = 0;

    Fields fields() { return {FIELD(block), FIELD(count)}; }
    bool operator==(const BlocksCollected&) const = default;
};

}  // namespace solvary
