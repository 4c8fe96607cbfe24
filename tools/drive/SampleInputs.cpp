/*
 * Turns the feature rows of the database into the text of one JSON array.
 */
#include "drive/SampleInputs.h"

#include <nlohmann/json.hpp>

#include "foundation/database/DatabaseManager.h"
#include "foundation/records/RecordJson.h"

namespace solvary::sample_inputs {

std::string remoteFeatureRows() {
    constexpr int highestType = FeaturesTypes::LockTiles;
    nlohmann::json rows = nlohmann::json::array();
    for (int type = 0; type <= highestType; ++type) {
        const auto row = database().GetFeaturesConfig(type);
        // A type without a row leaves no gap in the array.
        if (!row) continue;
        nlohmann::json& remote = rows.emplace_back(nlohmann::json::parse(toJson(*row)));
        // Fixed dates keep the text the same from run to run.
        for (const char* date : {"dt", "actDt", "createdAt", "updatedAt"}) remote[date] = "2020-01-01T00:00:00Z";
    }
    return rows.dump();
}

}  // namespace solvary::sample_inputs
