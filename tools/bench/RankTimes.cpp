#include "bench/RankTimes.h"

#include <fmt/core.h>

#include <algorithm>

#include "bench/Timing.h"
#include "foundation/records/LeaderBoard.h"
#include "foundation/state/Countries.h"
#include "platform/Random.h"
#include "platform/local/EmbeddedDocuments.h"
#include "social/leaderboard/LeaderboardQueries.h"

namespace solvary {
namespace {

constexpr const char* largestCountry = "United States";
constexpr int largestCountryPercent = 30;
constexpr int hiddenPercent = 2;
constexpr int daysOnSale = 730;

void addProfiles(EmbeddedDocuments& store, int count, DateTime today) {
    Random random(1);
    for (int n = 0; n < count; ++n) {
        const std::string id = random.guid();
        const auto anyCountry = countries()[random.range(0, static_cast<int>(countries().size()))].name;
        const auto country = random.range(0, 100) < largestCountryPercent ? largestCountry : anyCountry;
        const int hideMe = random.range(0, 100) < hiddenPercent ? 100 : -100;
        const DateTime installed = today - TimeSpan::days(random.between(0, daysOnSale));
        store.set("UserProfile", id,
                  fmt::format(R"({{"userId":"{}","firstName":"Guest {}","country":"{}","hideMe":{},"appVersion":253,)"
                              R"("installDt":"{}","maxScore":"{:0128}"}})",
                              id, n, country, hideMe, installed.toString(), random.range(1, 1'000'000'000)));
    }
}

template <class Operation>
double medianMilliseconds(Operation operation) {
    std::vector<double> times(5);
    for (double& time : times) time = bench::millisecondsFor(operation);
    return bench::percentile(times, 0.5);
}

}  // namespace

RankTimes measureRanks(const std::string& path, int profileCount) {
    const DateTime today = DateTime::of({2026, 3, 2});
    {
        EmbeddedDocuments loading(path);
        loading.inOneCommit([&] { addProfiles(loading, profileCount, today); });
    }

    UserProfile player;
    player.country = largestCountry;
    player.installDt = (today - TimeSpan::days(100)).toString();
    player.maxScore = fmt::format("{:0128}", 0);

    EmbeddedDocuments store(path);
    RankTimes slowest;
    for (const int type : {LeaderBoardTypes::GROUP, LeaderBoardTypes::GLOBAL, LeaderBoardTypes::COUNTRY}) {
        const auto list = leaderboards::CreateFirebaseQuery(type, player, today);
        const auto ahead = *leaderboards::playersAhead(type, player, today);
        slowest.top100 = std::max(slowest.top100, medianMilliseconds([&] { store.query(list); }));
        slowest.ownRank = std::max(slowest.ownRank, medianMilliseconds([&] { store.count(ahead); }));
    }
    return slowest;
}

}  // namespace solvary
