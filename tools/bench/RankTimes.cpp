/*
 * Fills a document store with made-up players and times the leaderboard queries against it. One
 * filler writes through the embedded store, the other streams rows into PostgreSQL through psql,
 * and both draw the same players from one generator. The timing then runs on either kind of
 * backend, so the ranks it returns can be compared as well as the times. A store has to be filled
 * before it is timed.
 */
#include "bench/RankTimes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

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
constexpr int competingVersion = 253;
// A fixed day keeps the install dates, and so the results, the same whenever the bench runs.
const DateTime today = DateTime::of({2026, 3, 2});
constexpr const char* loadedAt = "2026-03-02 00:00:00+00";

struct Competitor {
    std::string id;
    std::string name;
    std::string country;
    int hideMe = 0;
    std::string installDt;
    std::string maxScore;
};

/// The same players at every call.
void eachCompetitor(int count, const std::function<void(const Competitor&)>& use) {
    // The fixed seed makes the players repeat, but so does the order of the draws: one more draw
    // in the loop changes every player after it.
    Random random(1);
    for (int n = 0; n < count; ++n) {
        Competitor c;
        c.id = random.guid();
        c.name = fmt::format("Guest {}", n);
        const auto anyCountry = countries()[random.range(0, static_cast<int>(countries().size()))].name;
        // The range excludes 100, so 30 of 100 values choose the largest country. The free draw
        // can hit it as well, which puts its real share slightly higher.
        c.country = random.range(0, 100) < largestCountryPercent ? largestCountry : anyCountry;
        c.hideMe = random.range(0, 100) < hiddenPercent ? 100 : -100;
        c.installDt = (today - TimeSpan::days(random.between(0, daysOnSale))).toString();
        // Scores are stored as text, and the padding makes text order equal number order. Without
        // it, "9" would sort after "10".
        c.maxScore = fmt::format("{:0128}", random.range(1, 1'000'000'000));
        use(c);
    }
}

// The median of five runs, so that a single slow one, such as the first on a cold cache, does not
// decide the result.
template <class Operation>
double medianMilliseconds(Operation operation) {
    std::vector<double> times(5);
    for (double& time : times) time = bench::millisecondsFor(operation);
    return bench::percentile(times, 0.5);
}

struct ClosePipe {
    // Closing the pipe ends the input and waits for psql to exit, so the rows are in before the
    // vacuum starts.
    void operator()(std::FILE* pipe) const { ::pclose(pipe); }
};

}  // namespace

void addProfiles(const std::string& path, int profileCount) {
    EmbeddedDocuments store(path);
    // A commit for each profile would make a large store very slow to fill.
    store.inOneCommit([&] {
        eachCompetitor(profileCount, [&](const Competitor& c) {
            store.set("UserProfile", c.id,
                      fmt::format(R"({{"userId":"{}","firstName":"{}","country":"{}","hideMe":{},"appVersion":{},)"
                                  R"("installDt":"{}","maxScore":"{}"}})",
                                  c.id, c.name, c.country, c.hideMe, competingVersion, c.installDt, c.maxScore));
        });
    });
}

void addProfilesToDatabase(int profileCount) {
    // The names and countries hold no tab, newline or backslash, so they go into the text format as they are.
    const char* copy =
        R"(psql -X -q -v ON_ERROR_STOP=1 -c "COPY \"UserProfile\" (\"objectId\", \"userId\", \"firstName\", )"
        R"(\"country\", \"hideMe\", \"appVersion\", \"installDt\", \"maxScore\", \"createdAt\", \"updatedAt\") )"
        R"(FROM STDIN")";
    {
        const std::unique_ptr<std::FILE, ClosePipe> psql(::popen(copy, "w"));
        if (!psql) throw std::runtime_error("cannot run psql");
        eachCompetitor(profileCount, [&](const Competitor& c) {
            // The id fills both "objectId" and "userId", and the load time both "createdAt" and
            // "updatedAt", hence eight values for ten columns.
            fmt::print(psql.get(), "{0}\t{0}\t{1}\t{2}\t{3}\t{4}\t{5}\t{6}\t{7}\t{7}\n", c.id, c.name, c.country,
                       c.hideMe, competingVersion, c.installDt, c.maxScore, loadedAt);
        });
        if (std::ferror(psql.get())) throw std::runtime_error("psql stopped early");
    }
    // A table filled in bulk needs its statistics, and its visibility map for counts that read the index alone.
    if (std::system(R"(psql -X -q -v ON_ERROR_STOP=1 -c "VACUUM ANALYZE \"UserProfile\"")") != 0) {
        throw std::runtime_error("the database could not be filled");
    }
}

RankTimes timeRanks(DocumentBackend& store) {
    UserProfile player;
    player.country = largestCountry;
    player.installDt = (today - TimeSpan::days(100)).toString();
    // Competitors score at least 1, so a player with 0 has every one that the query admits ahead,
    // which makes the count as long as it can be.
    player.maxScore = fmt::format("{:0128}", 0);

    RankTimes slowest;
    for (const int type : {LeaderBoardTypes::GROUP, LeaderBoardTypes::GLOBAL, LeaderBoardTypes::COUNTRY}) {
        const auto list = leaderboards::CreateFirebaseQuery(type, player, today);
        const auto ahead = *leaderboards::playersAhead(type, player, today);
        // Each field keeps the worst of the three boards, so the two times may come from different
        // ones.
        slowest.top100 = std::max(slowest.top100, medianMilliseconds([&] { store.query(list); }));
        slowest.ownRank = std::max(slowest.ownRank, medianMilliseconds([&] { store.count(ahead); }));
        // The ranks are numbers of players ahead, in the order of the loop: group, global,
        // country.
        slowest.ranks.push_back(store.count(ahead));
    }
    return slowest;
}

}  // namespace solvary
