// Remote configuration: the feature rows that replace the packaged ones, and the groups of the A/B tests.
#include <nlohmann/json.hpp>

#include "drive/SampleInputs.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Globals.h"
#include "fuzz/FuzzGame.h"
#include "platform/JsonText.h"
#include "platform/services/RemoteConfig.h"
#include "services/adverts/AdPacing.h"
#include "services/suite/ABTestManager.h"
#include "services/suite/RemoteConfigCache.h"
#include "shell/AppManager.h"
#include "shell/Economy.h"
#include "shell/startup/LocalConfig.h"

namespace solvary::fuzz {
namespace {

constexpr int highestType = FeaturesTypes::LockTiles;

/// The packaged rows, put back after every input so that each is read on the same database.
const std::vector<FeaturesConfig>& packagedRows() {
    static const std::vector<FeaturesConfig> rows = [] {
        std::vector<FeaturesConfig> found;
        for (int type = 0; type <= highestType; ++type) {
            if (auto row = database().GetFeaturesConfig(type)) found.push_back(*row);
        }
        return found;
    }();
    return rows;
}

/// Whatever was stored, the game can use it: the rows read back, prices are positive, pauses are not negative.
void useRows() {
    for (const FeaturesConfig& row : packagedRows()) database().GetFeaturesConfig(row.type);
    Economy& economy = Economy::instance();
    economy.buildPriceTable();
    const GameEconmy& prices = globals().gameEconmy;
    for (const int cost : {prices.costDoubleup, prices.costPUHammer, prices.costPUSwap, prices.costPUBomb,
                           prices.costPUDelete, prices.costPUOOM, prices.costPU2x}) {
        require(cost > 0, "something costs nothing or pays");
    }
    for (const int type : {RewardTypes::FBLOGIN, RewardTypes::VIDEOAD, RewardTypes::SHARE}) {
        // A list that does not read reaches the caller.
        try {
            if (const auto reward = economy.getReward(type)) require(reward->hints >= 0, "a reward takes diamonds");
        } catch (const JsonError&) {
        }
    }
    // A break is due only while its interval is positive; a paying player never gets them more often.
    const auto breakGap = [row = database().GetFeaturesConfig(FeaturesTypes::INTERSTITIAL_ADS)](bool paying) {
        return ad_pacing::intervalsFor(row, paying).adBreakIntvl;
    };
    const int others = breakGap(false), paying = breakGap(true);
    require(paying <= 0 || (others > 0 && paying >= others), "paying brings more adverts");
    local_config::applyLockTileRow();
    require(globals().maxNoOfLockedTileOnBoard >= 0 && globals().maxNoOfLockedTileOnBoard <= 5,
            "the lock setting is out of range");
}

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    const std::string rows = sample_inputs::remoteFeatureRows();
    const nlohmann::json both{{RemoteConfigKeys::FeatureConfig_Live, rows},
                              {RemoteConfigKeys::PreDoubleUpTest_Android, "{}"}};
    const nlohmann::json raised{{RemoteConfigKeys::FeatureConfig_Live,
                                 nlohmann::json::parse(R"([{"type": 2500, "status": 100, "tag1": 80}])")}};
    return {both.dump(), raised.dump(), "{}"};
}

void readInput(FuzzGame& game, std::string_view input) {
    packagedRows();
    const RemoteConfig::Result result = RemoteConfig::parse(std::string(input));
    const auto valueOf = [&](const char* key) {
        const auto found = result.values.find(key);
        return found == result.values.end() ? std::string(RemoteConfigCache::defaultValue) : found->second;
    };
    // A list that stops reading reaches the caller, which is the remote configuration's own wrapper.
    try {
        storeFeatureRows(valueOf(RemoteConfigKeys::FeatureConfig_Live));
    } catch (const std::exception&) {
    }
    ABTestManager::instance().onAbTestConfigFetched(RemoteConfigKeys::PreDoubleUpTest_Android,
                                                    valueOf(RemoteConfigKeys::PreDoubleUpTest_Android));
    useRows();
    database().transaction([] {
        for (const FeaturesConfig& row : packagedRows()) {
            if (database().GetFeaturesConfig(row.type) != row) database().SaveFeaturesConfig(row);
        }
    });
    game.check();
}

}  // namespace solvary::fuzz
