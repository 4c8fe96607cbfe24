#pragma once

#include "foundation/records/Field.h"

namespace solvary {

/// What has been offered for reaching a block.
struct MilestoneDef {
    static constexpr std::string_view table = "MilestoneDef";

    int blockExp = 0;
    int offers = 0;   ///< How often the offer was made.
    int availed = 0;  ///< How often it was taken.
    int reward = 0;
    int duCost = 0;  ///< Price of the double-up.
    std::string offerMsg{};
    int status = 0;  ///< Active when above 0.

    Fields fields() {
        return {FIELD(blockExp), FIELD(offers),   FIELD(availed), FIELD(reward),
                FIELD(duCost),   FIELD(offerMsg), FIELD(status)};
    }
    bool operator==(const MilestoneDef&) const = default;
};

}  // namespace solvary
