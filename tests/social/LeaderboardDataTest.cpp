/*
 * Checks the data behind the leaderboard: the league's date window, the lists and ranks counted by
 * a cloud, and the lists cached in the preferences. The fixture turns the callbacks of the fetches
 * into return values by waiting for them, with status 100 as success. Rankings repeats its tests
 * on each kind of cloud, so lists and ranks must agree whatever does the sorting and counting. A
 * loopback server takes over where the answer itself has to be odd.
 */
#include "foundation/records/RecordJson.h"
#include "platform/services/DocumentStore.h"
#include "social/CloudGameTest.h"
#include "social/leaderboard/LeaderboardCache.h"
#include "social/leaderboard/LeaderboardFetch.h"
#include "social/leaderboard/LeaderboardQueries.h"
#include "support/Clouds.h"
#include "support/LoopbackServer.h"

namespace solvary {
namespace {

using namespace leaderboards;

// Now is 2 March 10:00. The window ends with the install day and starts as many days before it as
// the install is old, at least 1 and at most 30. Installed on 27 February, 3 days ago, it starts
// on 24 February; installed on 16 January, 45 days ago, it starts only 30 days earlier, on 17
// December. With an unreadable date the end lies before the start, so no install date fits.
TEST(LeagueWindow, GrowsByADayEachDayUpToThirty) {
    const struct {
        const char *installed, *first, *last;
    } cases[] = {
        {"2026-03-02 09:00:00", "2026-03-01 00:00:00", "2026-03-02 23:59:59"},
        {"2026-02-27 23:59:00", "2026-02-24 00:00:00", "2026-02-27 23:59:59"},
        {"2026-01-16 12:00:00", "2025-12-17 00:00:00", "2026-01-16 23:59:59"},
        {"never", "2026-03-01 00:00:00", "0001-01-01 23:59:59"},
    };
    for (const auto& c : cases) {
        UserProfile player;
        player.installDt = c.installed;
        const auto filters =
            CreateFirebaseQuery(LeaderBoardTypes::GROUP, player, DateTime::of({2026, 3, 2, 10})).filters;
        // The position of the filters is relied on here: index 2 holds the lower bound and index 3
        // the upper one.
        EXPECT_EQ(std::get<std::string>(filters.at(2).value), c.first);
        EXPECT_EQ(std::get<std::string>(filters.at(3).value), c.last);
    }
}

class LeaderboardDataTest : public CloudGameTest {
protected:
    /// Nothing for a failure.
    std::optional<std::vector<LeaderBoard>> fetchList(int type) {
        // The callback writes to this local, so the answer has to come within the wait below.
        std::optional<std::vector<LeaderBoard>> list;
        FetchLBDataFromFirebase(type, [&](int status, const auto& rows) {
            if (status == 100) list = rows;
        });
        wait(0.1);
        return list;
    }

    // Gives the rank, or the negative status of a failure in its place; 0 means that no answer
    // came. The row is read only on success.
    int fetchRank(int type) {
        int rank = 0;
        FetchOwnRank(type, [&](int status, const auto& row) { rank = status == 100 ? row->rank : status; });
        wait(0.1);
        return rank;
    }

    // A document that passes the filters of the lists: visible, and with the app version that
    // still counts. The padded score makes the order of the texts the order of the numbers.
    static Json rival(const std::string& id, int score) {
        return {{"userId", id}, {"firstName", id}, {"maxScore", padded(score)}, {"hideMe", -100}, {"appVersion", 253}};
    }
};

class Rankings : public LeaderboardDataTest, public WithEachCloud {};

TEST_P(Rankings, ListsAndOwnRanksAreRightForHundredsOfPlayers) {
    options.cloud = cloudAt(folder / "cloud.sqlite");
    startAtHome();
    // Clears the profiles already stored, the player's own included, so that only the rivals put
    // below are counted.
    removeProfiles(DocumentStore::instance().backend());
    EXPECT_EQ(fetchList(LeaderBoardTypes::GLOBAL), std::vector<LeaderBoard>()) << "empty, but no failure";

    // The player installed today, so the league is yesterday's and today's installs.
    const char* installs[] = {"2026-02-28 23:59:59", "2026-03-01 00:00:00", "2026-03-02 23:59:59",
                              "2026-03-03 00:00:00"};
    // The third differs from the first only in case and must not count as the same country.
    const char* countries[] = {"United States", "Peru", "united states"};
    // Sorted with the highest score first, so walking a map gives the order in which the rows must
    // arrive.
    std::map<int, std::map<int, std::string, std::greater<>>> idsByScore;
    for (int n = 0; n < 360; ++n) {
        // 127 and 360 share no factor, so each n gets a score of its own between 1000 and 360000:
        // n = 0 gives 1000, n = 1 gives 128000, n = 3 gives 22000.
        const int score = (n * 127 % 360 + 1) * 1000;
        // Version 252 is too old, while both 253 and 254 count, so the filter must be a lower
        // bound and not an equality.
        const bool hidden = n % 11 == 0, outdated = n % 13 == 0;
        Json fields = rival("p" + std::to_string(n), score);
        fields.update({{"hideMe", hidden ? 100 : -100},
                       {"appVersion", outdated ? 252 : 253 + n % 2},
                       {"country", countries[n % 3]},
                       {"installDt", installs[n % 4]}});
        putProfile(fields);

        if (hidden || outdated) continue;
        idsByScore[LeaderBoardTypes::GLOBAL][score] = fields["userId"];
        if (n % 3 == 0) idsByScore[LeaderBoardTypes::COUNTRY][score] = fields["userId"];
        // That leaves 302 players for the global list, 100 for the country and 151 for the group,
        // so two lists are cut at 100 and one fills it exactly.
        if (n % 4 == 1 || n % 4 == 2) idsByScore[LeaderBoardTypes::GROUP][score] = fields["userId"];
    }

    for (const auto& [type, expected] : idsByScore) {
        SCOPED_TRACE(type);
        const auto rows = fetchList(type).value();
        ASSERT_EQ(rows.size(), std::min<std::size_t>(expected.size(), 100));
        auto next = expected.begin();
        for (const LeaderBoard& row : rows) {
            EXPECT_EQ(row.score, padded(next->first));
            EXPECT_EQ(row.userId, next++->second);
        }

        // The rank is one more than the number of better scores, so changing the local best score
        // is enough; the player needs no document for it.
        const auto rankWith = [&, type = type](int score) {
            profile().maxScore = padded(score);
            return fetchRank(type);
        };
        // Scores are whole thousands, so one point less than the fiftieth falls between the
        // fiftieth and the next and gives rank 51.
        const int fiftieth = std::next(expected.begin(), 49)->first;
        EXPECT_EQ(rankWith(999'999), 1);
        EXPECT_EQ(rankWith(fiftieth), 50) << "equal scores share a rank";
        EXPECT_EQ(rankWith(fiftieth - 1), 51);
        // A score of 0 is behind them all, for instance 303 in the global list. The list stops at
        // 100 rows, the count does not.
        EXPECT_EQ(rankWith(0), expected.size() + 1);
    }

    // The friends list has no rank to count and answers like a failure.
    EXPECT_EQ(fetchRank(LeaderBoardTypes::FRIENDS), -100);
    run("service cloud fail");
    EXPECT_FALSE(fetchList(LeaderBoardTypes::GLOBAL));
    EXPECT_EQ(fetchRank(LeaderBoardTypes::GLOBAL), -100);
}

// The comparison covers the whole row, so a field that is lost or mixed up shows. The long
// savedGame is there to prove that it neither disturbs the row nor appears in it.
TEST_P(Rankings, ARowShowsWhatTheProfileSays) {
    options.cloud = cloudAt(folder / "cloud.sqlite");
    startAtHome();
    removeProfiles(DocumentStore::instance().backend());
    Json fields = rival("ada", 12);
    fields.update({{"facebookId", "1234"},
                   {"country", "Peru"},
                   {"avatar", "3"},
                   {"userImgUrl", "https://example.org/ada.png"},
                   {"savedGame", std::string(20'000, 'x')}});
    putProfile(fields);

    EXPECT_EQ(fetchList(LeaderBoardTypes::GLOBAL).value(),
              std::vector<LeaderBoard>({{.userId = "ada",
                                         .firstName = "ada",
                                         .facebookId = "1234",
                                         .score = padded(12),
                                         .country = "Peru",
                                         .avatar = "3",
                                         .type = LeaderBoardTypes::GLOBAL,
                                         .userImgUrl = "https://example.org/ada.png"}}));
}

WITH_EACH_CLOUD(Rankings);

TEST_F(LeaderboardDataTest, AnUnsoundDocumentSpoilsOnlyItsOwnRow) {
    startAtHome();
    // Without the player's own document the list holds just the sound row and one for each flaw.
    DocumentStore::instance().backend().remove("UserProfile", profile().userId);
    putProfile(rival("sound", 5));
    const std::pair<const char*, Json> flaws[] = {
        {"maxScore", "lots"},
        {"maxScore", std::string(5000, '9')},
        {"maxScore", -1.5},
        {"firstName", Json::array({1})},
        {"firstName", "a\nb\u202Ec" + std::string(5000, 'w')},
        {"userImgUrl", "file:///etc/passwd"},
        {"userImgUrl", "/me/picture"},
        {"country", nullptr},
    };
    for (const auto& flaw : flaws) {
        // The index of the flaw makes the id unique, so no document replaces another.
        Json fields = rival("flawed" + std::to_string(&flaw - flaws), 7);
        fields[flaw.first] = flaw.second;
        putProfile(fields);
    }

    const auto rows = fetchList(LeaderBoardTypes::GLOBAL).value();
    EXPECT_EQ(rows.size(), std::size(flaws) + 1);
    EXPECT_THAT(
        rows, testing::Contains(LeaderBoard{.userId = "sound", .firstName = "sound", .score = padded(5), .type = 10}));
    for (const LeaderBoard& row : rows) {
        SCOPED_TRACE(row.userId);
        // An unusable score becomes 0, giving three possible endings: 0 for a flawed score, 5 for
        // the sound row and 7 for the others, each padded to 128 digits.
        EXPECT_THAT(row.score, testing::MatchesRegex("0{127}[057]"));
        // A name that is no text becomes empty; line breaks and direction marks are dropped and
        // the rest is cut to 100 characters.
        EXPECT_THAT(row.firstName, testing::MatchesRegex("[a-z0-9]{0,100}"));
        EXPECT_EQ(row.userImgUrl, "");
    }
}

TEST_F(LeaderboardDataTest, TheCacheServesUntilANewBestScoreThreeDaysOrTheConnectionEndsIt) {
    startAtHome();
    const std::vector<LeaderBoard> first{{.userId = "a", .score = padded(3), .type = 10}};
    EXPECT_FALSE(isOfflineLBApplied());
    saveLB(first, "LB_10");
    // An empty list does not overwrite the one already kept.
    saveLB({}, "LB_10");
    EXPECT_EQ(getSavedLB("LB_10"), first);
    EXPECT_TRUE(isOfflineLBApplied());

    run("service network off");
    // Being offline only suspends the cache. It applies again once the network is back and the
    // best score is the one it was saved with.
    EXPECT_FALSE(isOfflineLBApplied());
    run("service network on");
    const std::string best = std::exchange(profile().maxScore, padded(9));
    EXPECT_FALSE(isOfflineLBApplied());
    profile().maxScore = best;

    // 71 hours are within the three days, and the hour that follows completes the 72.
    background(71 * 3600);
    saveLB(first, "OwnLB_10");
    EXPECT_TRUE(isOfflineLBApplied());
    background(3600);
    EXPECT_FALSE(isOfflineLBApplied()) << "a later entry does not renew it";

    clearSaveData();
    EXPECT_FALSE(getSavedOwnRow(10));
    prefs().setString("LB_10", "{broken");
    EXPECT_FALSE(getSavedLB("LB_10"));

    // What an earlier version kept of a hostile server's rows would freeze every later opening.
    const std::vector<LeaderBoard> huge(20'000, {.userId = std::string(100, 'u'), .score = padded(1), .type = 10});
    // 20,000 rows with ids of 100 characters and scores of 128 make more than four million
    // characters, too much to be kept.
    saveLB(huge, "LB_70");
    EXPECT_FALSE(prefs().hasKey("LB_70"));
    // Written past saveLB, the same text must be turned down on reading as well, and its key
    // removed.
    prefs().setString("LB_70", listToJson(huge, LeaderboardList::key));
    EXPECT_FALSE(getSavedLB("LB_70"));
    EXPECT_FALSE(prefs().hasKey("LB_70"));
    // A rank below zero cannot come from a count, so the row is not used.
    prefs().setString("OwnLB_70", listToJson(std::vector<LeaderBoard>{{.rank = -4, .type = 70}}, LeaderboardList::key));
    EXPECT_FALSE(getSavedOwnRow(70));
}

TEST_F(LeaderboardDataTest, AServersCountIsTakenOnlyWhenItCanBeARank) {
    LoopbackServer server;
    std::string count;
    // count is captured by reference, so the loop below changes the answer without a new server.
    // Requests that do not count get an error.
    server.Get("/parse/.*", [&](const auto& request, auto& response) {
        const bool counting = request.has_param("count");
        if (!counting) response.status = 404;
        response.set_content(counting ? R"({"results": [], "count": )" + count + "}" : R"({"code": 101})",
                             "application/json");
    });
    server.Post("/parse/.*", [](auto&, auto& response) { response.set_content("{}", "application/json"); });
    options.cloud = server.start() + "/parse";
    startAtHome();

    // The rank is the count plus one: 4 gives 5. A negative count is a failure, and the largest
    // 64-bit number ends at the largest int, since adding one to it would overflow.
    for (const auto& [answer, rank] : std::initializer_list<std::pair<std::string, int>>{
             {"4", 5}, {"-5", -100}, {"9223372036854775807", std::numeric_limits<int>::max()}}) {
        count = answer;
        EXPECT_EQ(fetchRank(LeaderBoardTypes::GLOBAL), rank) << answer;
    }
}

}  // namespace
}  // namespace solvary
