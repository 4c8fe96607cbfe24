/*
 * Holds the forms of the document store to one contract, and then tries what is particular to the
 * embedded and the hosted form. The contract's tests mostly call the backend directly, which
 * answers or throws at once; those that go through DocumentStore get their answers from the main
 * queue, and so need settle() before they look. The hosted form is mostly tested against a
 * loopback server whose replies are broken, too deep or too large. The last test needs a real test
 * server and is skipped without one.
 */
#include <fmt/core.h>

#include <map>
#include <thread>

#include "app/CloudLocation.h"
#include "platform/hosted/HostedDocuments.h"
#include "platform/hosted/HostedRemoteConfig.h"
#include "platform/local/EmbeddedDocuments.h"
#include "platform/services/DocumentStore.h"
#include "support/Clouds.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

using nlohmann::json;
using enum DocumentQuery::Test;

const std::string profiles = "UserProfile";

// Merging into an empty object drops the members that are null, so a store that keeps {"stars":
// null} and one that leaves the field out compare as equal.
json withoutNulls(const Document& document) {
    json object = json::object();
    object.merge_patch(json::parse(document));
    return object;
}

/// What every form of the store has to do alike.
class DocumentContract : public PlatformTest, public WithEachCloud {
protected:
    // The members declared further down are already initialised when this body runs, so the cloud
    // can be used here. Clearing it keeps profiles of an earlier test out of the counts.
    DocumentContract() { removeProfiles(cloud); }

    /// A profile that is on the leaderboards unless the fields say otherwise.
    void put(const std::string& id, json fields) {
        // The id is overwritten, but emplace leaves a field alone that the caller has given. A
        // test can thus hide a player or make the version old just by naming the field.
        fields["userId"] = id;
        fields.emplace("hideMe", -100);
        fields.emplace("appVersion", 253);
        cloud.set(profiles, id, fields.dump());
    }

    /// The leaderboards' own conditions: visible players of a current version.
    const std::vector<DocumentQuery::Filter> competing = {{"hideMe", Equal, -100}, {"appVersion", AtLeast, 253}};

    // Has to be declared before the reference below, which points into it.
    DocumentStore store{CloudLocation(cloudAt(folder / "cloud.sqlite")).openDocuments()};
    DocumentBackend& cloud = store.backend();
};

TEST_P(DocumentContract, SetReplacesTheWholeDocumentAndRemoveTakesItAway) {
    // Ids with characters that mean something in a path, in an escaped URL or in an SQL statement.
    // Each has to work as a mere key.
    for (const std::string id : {"plain", "a/b c?é%2F", "'; DROP TABLE documents; --"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(cloud.get(profiles, id));

        const json first{{"userId", id}, {"firstName", "Zoë \"$1\" \\ 🎲\n"}, {"stars", 2147483647}, {"delete", -3}};
        cloud.set(profiles, id, first.dump());
        EXPECT_EQ(withoutNulls(*cloud.get(profiles, id)), first);
        // The same id in another collection is another document.
        EXPECT_FALSE(cloud.get("UserDataRestore", id));

        // The second document names neither firstName nor delete, and both have to be gone: a set
        // replaces and does not merge. The null counts as an absent field.
        cloud.set(profiles, id, json({{"userId", id}, {"country", ""}, {"stars", nullptr}}).dump());
        EXPECT_EQ(withoutNulls(*cloud.get(profiles, id)), json({{"userId", id}, {"country", ""}}));

        cloud.remove(profiles, id);
        EXPECT_FALSE(cloud.get(profiles, id));
        // Removing what is no longer there is a success, so a removal can be repeated.
        EXPECT_NO_THROW(cloud.remove(profiles, id));
    }
}

// Three of the six players appear on no board: b is one version too old, d has no score and f is
// hidden. The others rank c with 20, a with 10 and e with 5.
TEST_P(DocumentContract, LeaderboardsFilterOrderLimitAndCountThePlayersAhead) {
    put("a", {{"maxScore", storedScore(10)}, {"country", "Peru"}, {"installDt", "2026-01-05 08:00:00"}});
    put("b", {{"maxScore", storedScore(30)}, {"country", "peru"}, {"appVersion", 252}});
    put("c", {{"maxScore", storedScore(20)},
              {"country", "Côte d'Ivoire"},
              {"appVersion", 1000},
              {"installDt", "2026-01-09 23:59:59"}});
    put("d", {{"country", "Peru"}});
    put("e", {{"maxScore", storedScore(5)}, {"country", "Peru"}, {"installDt", "2026-01-10 00:00:00"}});
    put("f", {{"maxScore", storedScore(40)}, {"country", "Peru"}, {"hideMe", 100}});

    // Both ends belong to the league. c, installed in its last second, is in, while e, installed
    // one second later, is out.
    const std::vector<DocumentQuery::Filter> league = {{"installDt", AtLeast, "2026-01-05 00:00:00"},
                                                       {"installDt", AtMost, "2026-01-09 23:59:59"}};
    // Each case gives the extra conditions of a board, the ids expected from the best down, and
    // how many players are ahead of a score. The limit cuts the list but not the count: with a
    // limit of 2 the list is "ca", yet 3 players are ahead of 0.
    const struct {
        std::vector<DocumentQuery::Filter> board;
        int limit;
        std::string ids;
        std::int64_t aheadOf;
        int ahead;
    } cases[] = {
        {{}, 100, "cae", 5, 2},
        {{}, 2, "ca", 0, 3},
        {{}, 100, "cae", 20, 0},
        {{{"country", Equal, "Peru"}}, 100, "ae", 5, 1},
        {{{"country", Equal, "Côte d'Ivoire"}}, 100, "c", 5, 1},
        {{{"country", Equal, "' OR 1=1 --"}}, 100, "", 0, 0},
        {league, 100, "ca", 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::vector<DocumentQuery::Filter> filters = competing;
        filters.insert(filters.end(), c.board.begin(), c.board.end());
        std::string ids;
        for (const Document& document : cloud.query({profiles, filters, "maxScore", c.limit})) {
            ids += json::parse(document)["userId"].get<std::string>();
        }
        EXPECT_EQ(ids, c.ids);
        // Strictly greater, so players with an equal score are not ahead: nobody is ahead of 20,
        // although c has exactly that.
        filters.push_back({"maxScore", Greater, storedScore(c.aheadOf)});
        EXPECT_EQ(cloud.count({profiles, filters}), c.ahead);
    }
}

TEST_P(DocumentContract, TheOwnRankCountsEveryPlayerAheadWhateverTheScores) {
    // The scores are texts because they outgrow the integer types, up to 128 digits. The list also
    // holds neighbours at a change of the leading digits, such as 122999 and 123000, and one score
    // twice. Note that huge + "1" appends a digit and does not add one.
    const std::string huge = "1" + std::string(40, '0');
    const std::string highest(128, '9');
    const std::string lastBand = "999" + std::string(125, '0');
    const std::vector<std::string> scores = {"0",      "5",      "999",    "122999", "123000", "123456",
                                             "123456", "123457", "123999", "124000", huge,     huge + "1",
                                             "99999",  "100000", "7",      highest,  lastBand};
    // The expected state, kept beside the cloud. The hidden and the outdated player are put into
    // the cloud but not in here, so a count that includes them fails.
    std::map<std::string, std::string> stored;
    const auto place = [&](int n, const std::string& score) {
        const std::string id = "p" + std::to_string(n);
        put(id, {{"maxScore", storedScore(score)}, {"country", n % 2 ? "Peru" : "Chile"}});
        stored[id] = storedScore(score);
    };
    for (int n = 0; n < static_cast<int>(scores.size()); ++n) place(n, scores[n]);
    put("hidden", {{"maxScore", storedScore(huge)}, {"country", "Peru"}, {"hideMe", 100}});
    put("old", {{"maxScore", storedScore(huge)}, {"country", "Peru"}, {"appVersion", 1}});

    const auto expectRanks = [&] {
        // For 123456 and no country, 7 players are ahead: 123457, 123999, 124000 and the four
        // longest scores. The other holder of 123456 is not. In Peru, the country of the odd
        // numbers, 4 of the 7 remain.
        for (const std::string& score : scores) {
            for (const char* country : {"", "Peru"}) {
                SCOPED_TRACE(score + " " + country);
                std::vector<DocumentQuery::Filter> filters = competing;
                if (*country) filters.push_back({"country", Equal, country});
                filters.push_back({"maxScore", Greater, storedScore(score)});
                int ahead = 0;
                for (const auto& [id, held] : stored) {
                    // Has to agree with the parity by which place() chose the country.
                    const bool inCountry = !*country || std::stoi(id.substr(1)) % 2 == 1;
                    // Compares the stored texts, which works because storedScore gives texts that
                    // sort as their numbers do.
                    ahead += inCountry && held > storedScore(score);
                }
                EXPECT_EQ(cloud.count({profiles, filters}), ahead);
            }
        }
    };
    expectRanks();
    // A better score moves its player up a band, and a player who leaves leaves every band.
    place(3, "123500");
    // The list of scores is left as it was, so the second round also asks about 122999 and the
    // huge score, which no visible player holds any more.
    cloud.remove(profiles, "p10");
    stored.erase("p10");
    expectRanks();
}

TEST_P(DocumentContract, AQueryAnswersWithTheFieldsAskedFor) {
    // The long saved game stands for the fields that a list has no use for; it must not come back
    // with the two that are asked for.
    put("a", {{"maxScore", storedScore(2)}, {"firstName", "Ada"}, {"savedGame", std::string(10'000, 'x')}});
    put("b", {{"maxScore", storedScore(1)}, {"firstName", nullptr}});
    const auto documents = cloud.query(
        {.collection = profiles, .filters = competing, .descendingBy = "maxScore", .keys = {"userId", "firstName"}});
    ASSERT_EQ(documents.size(), 2);
    EXPECT_EQ(withoutNulls(documents[0]), json({{"userId", "a"}, {"firstName", "Ada"}}));
    EXPECT_EQ(withoutNulls(documents[1]), json({{"userId", "b"}}));
}

TEST_P(DocumentContract, RefusesUnsoundRequestsButNotAnOddText) {
    // Refused are a document that is no object, one that is cut short, a collection name that
    // climbs a path and a field name that would break out of a quoted one. A null character inside
    // a value is merely odd: the explicit length of 3 keeps it in the text.
    EXPECT_ANY_THROW(cloud.set(profiles, "a", "[1]"));
    EXPECT_ANY_THROW(cloud.set(profiles, "a", "{"));
    EXPECT_ANY_THROW(cloud.get("../users", "a"));
    EXPECT_ANY_THROW(cloud.count({.collection = profiles, .filters = {{"a') OR ('", Equal, 1}}}));
    EXPECT_NO_THROW(put("a", {{"firstName", std::string("a\0b", 3)}}));
}

TEST_P(DocumentContract, AnswersLaterInTheOrderAskedAndFailsOffline) {
    std::vector<std::string> answers;
    // Tells three outcomes apart: a request that failed, a document, and a successful answer that
    // there is none.
    const auto read = [&] {
        store.get(profiles, "a", [&](const DocumentStore::Read& found) {
            answers.push_back(!found.ok() ? "failed" : found.value ? "found" : "missing");
        });
    };
    // The requests are answered as things stood when they were made. The first read misses the
    // later write, the removal and the read made offline fail, and the last read still finds the
    // document because that removal did nothing.
    read();
    store.set(profiles, "a", R"({"userId": "a"})");
    read();
    platform->setOnline(false);
    store.remove(profiles, "a");
    read();
    platform->setOnline(true);
    read();

    // Work is waiting by now, but no callback may have run yet; that is left to settle().
    MainQueue::instance().waitForWork();
    EXPECT_THAT(answers, testing::IsEmpty());
    settle();
    EXPECT_THAT(answers, testing::ElementsAre("missing", "found", "failed", "found"));
}

TEST_P(DocumentContract, SeveralInstallsWriteAtOnce) {
    constexpr int installs = 4, writes = 20;
    const CloudLocation location(cloudAt(folder / "new" + "/shared.sqlite"));
    {
        // The threads are joined at the end of this block, so the reader below opens the cloud
        // after the last write.
        std::vector<std::jthread> threads;
        for (int install = 0; install < installs; ++install) {
            // Each thread gets a backend of its own, as separate installs would have, and they all
            // write the same twenty ids to compete for the same documents.
            threads.emplace_back([own = location.openDocuments()] {
                for (int n = 0; n < writes; ++n) {
                    const auto id = std::to_string(n);
                    EXPECT_NO_THROW(own->set(profiles, id, json{{"userId", id}}.dump()));
                }
            });
        }
    }
    const auto reader = location.openDocuments();
    for (int n = 0; n < writes; ++n) EXPECT_TRUE(reader->get(profiles, std::to_string(n)));
}

WITH_EACH_CLOUD(DocumentContract);

using DocumentStoreTest = PlatformTest;

TEST_F(DocumentStoreTest, EmbeddedFiltersPassOverFieldsOfAnotherType) {
    EmbeddedDocuments cloud(folder / "cloud.sqlite");
    // SQLite sorts every number before every text. A bare comparison would therefore find "300" at
    // least 253 and 5 at most "2026", and count both.
    cloud.set(profiles, "a", R"({"appVersion": "300", "installDt": 5})");
    EXPECT_EQ(cloud.count({profiles, {{"appVersion", AtLeast, 253}}}), 0);
    EXPECT_EQ(cloud.count({profiles, {{"installDt", AtMost, "2026"}}}), 0);
}

TEST_F(DocumentStoreTest, AWriteAskedForJustBeforeQuittingIsKept) {
    const CloudLocation location("");
    // The store is a temporary and is gone at the end of this statement. The write must still
    // happen, while its callback must not.
    DocumentStore(location.openDocuments()).set(profiles, "a", "{}", [](auto&) {
        FAIL() << "answered after the quit";
    });
    // Gives a callback that wrongly outlived the store its chance to run and fail the test.
    settle();
    EXPECT_TRUE(location.openDocuments()->get(profiles, "a"));
}

TEST_F(DocumentStoreTest, AWrongOrHostileServerIsAFailureNotAnEmptyCloud) {
    LoopbackServer server;
    server.Get("/portal/.*", [](auto&, auto& response) { response.set_content("<html>", "text/html"); });
    // Deep enough to exhaust the stack of whatever walks the value recursively.
    constexpr std::size_t depth = 300'000;
    // Brackets nested 300,000 deep are valid JSON, so the reply cannot be refused as malformed.
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    server.Get("/deep/.*", [&](auto&, auto& response) {
        response.set_content(R"({"params": )" + deep + R"(, "results": )" + deep + "}", "application/json");
    });
    server.Get("/deeperror/.*", [&](auto&, auto& response) {
        response.status = 400;
        response.set_content(R"({"code": 1, "error": )" + deep + "}", "application/json");
    });
    const std::string address = server.start();

    // No handler is registered for /nothing.
    for (const char* path : {"/portal", "/nothing", "/deep", "/deeperror"}) {
        SCOPED_TRACE(path);
        HostedDocuments cloud({address + path, "solvary"});
        // An empty result would look like a player who has no document, so each of these has to
        // throw.
        EXPECT_ANY_THROW(cloud.get(profiles, "a"));
        EXPECT_ANY_THROW(cloud.query({profiles}));
        EXPECT_ANY_THROW(cloud.remove(profiles, "a"));

        RemoteConfig::Result result;
        HostedRemoteConfig({address + path, "solvary"}).fetch([&](const auto& fetched) { result = fetched; });
        settle();
        EXPECT_EQ(result.status, RemoteConfig::Status::BadAnswer);
    }
}

/// Replies as large as the reply cap allows, made of what costs a reader most. Each is refused, or read, in one pass:
/// a reader that is quadratic anywhere would take hours over them.
TEST_F(DocumentStoreTest, AServerCannotMakeTheGameReadMoreThanItAskedFor) {
    LoopbackServer server;
    // The handler holds this by reference: assigning to it sets the reply to the next request.
    std::string reply;
    // A type that the server does not compress, which would take longer than the reading.
    server.Get("/parse/.*", [&](auto&, auto& response) { response.set_content(reply, "application/octet-stream"); });
    const std::string address = server.start() + "/parse";
    HostedDocuments cloud({address, "solvary"});
    // Joins the copies with commas and drops the last comma, so the count has to be at least 1.
    const auto repeated = [](std::string_view item, std::size_t count) {
        std::string list;
        list.reserve(count * (item.size() + 1));
        for (std::size_t i = 0; i < count; ++i) (list += item) += ',';
        list.pop_back();
        return list;
    };

    // A million results where 100 were asked for are refused; exactly 100 are accepted.
    reply = R"({"results": [)" + repeated("{}", 1'000'000) + "]}";
    EXPECT_THROW(cloud.query({profiles, {}, "maxScore", 100}), std::runtime_error);
    reply = R"({"results": [)" + repeated("{}", 100) + "]}";
    EXPECT_EQ(cloud.query({profiles, {}, "maxScore", 100}).size(), 100u);
    // Here the count of results is fine but one of them carries a huge field that nobody asked
    // for. It is left out, and firstName, which the reply lacks, is not made up.
    reply = R"({"results": [{"userId": "a", "savedGame": [)" + repeated("{}", 1'000'000) + "]}]}";
    EXPECT_THAT(cloud.query({.collection = profiles, .keys = {"userId", "firstName"}}),
                testing::ElementsAre(R"({"userId":"a"})"));

    // A count has to be a whole number that is not negative. One beyond the 64-bit signed range,
    // such as 18446744073709551615, is lowered to the largest value; a fraction, a quoted number
    // or an exponent is refused.
    const struct {
        const char* count;
        std::optional<std::int64_t> read;
    } counts[] = {{"-5", {}},
                  {"2.5", {}},
                  {"\"7\"", {}},
                  {"1e30", {}},
                  {"9223372036854775807", INT64_MAX},
                  {"18446744073709551615", INT64_MAX},
                  {"0", 0}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.count);
        reply = std::string(R"({"results": [], "count": )") + c.count + "}";
        // Asks whether a value is expected at all, so an expected 0 takes this branch too.
        if (c.read) {
            EXPECT_EQ(cloud.count({profiles}), *c.read);
        } else {
            EXPECT_THROW(cloud.count({profiles}), std::runtime_error);
        }
    }

    // The closing member spares the loop a trailing comma and makes one more key than asked for:
    // keys(1000) has 1001.
    const auto keys = [](int count) {
        std::string object;
        for (int key = 0; key < count; ++key) object += fmt::format(R"("k{}": 1,)", key);
        return "{" + object + R"("last": 1})";
    };
    const std::string tooMany[] = {
        R"({"params": )" + keys(300'000) + "}",
        R"({"params": )" + keys(1000) + "}",
        R"({"params": {"Android_FeatureConfig_Live": [)" + repeated(R"({"type": 1})", 1001) + "]}}",
        R"({"params": {"deep": [)" + repeated("{}", 300'000) + "]}}",
    };
    for (const std::string& config : tooMany) {
        reply = config;
        RemoteConfig::Result result;
        HostedRemoteConfig({address, "solvary"}).fetch([&](const auto& fetched) { result = fetched; });
        settle();
        EXPECT_EQ(result.status, RemoteConfig::Status::BadAnswer);
        // A refused configuration leaves nothing behind, not even the values read before the
        // excess.
        EXPECT_THAT(result.values, testing::IsEmpty());
    }
}

TEST_F(DocumentStoreTest, HostedConfigurationComesFromTheServerAndOnlyTheMasterKeyChangesIt) {
    if (testServer().empty()) GTEST_SKIP() << "needs server/run once";
    const ParseClient client = *CloudLocation(testServer()).server();

    // The same request is sent twice, and the header added in between is the only difference. The
    // first must fail, so it is the key that permits the change.
    auto publish = client.request("PUT", "config", R"({"params": {"rows": [{"type": 5}], "motto": "merge"}})");
    EXPECT_FALSE(Http::instance().perform(publish).ok());
    publish.headers.emplace_back("X-Parse-Master-Key", testMasterKey());
    ASSERT_TRUE(Http::instance().perform(publish).ok());

    RemoteConfig::Result result;
    HostedRemoteConfig(client).fetch([&](const auto& fetched) { result = fetched; });
    settle();
    // A list arrives as its JSON text, while a plain text arrives without quotes.
    EXPECT_EQ(result.values, RemoteConfig::Values({{"rows", R"([{"type":5}])"}, {"motto", "merge"}}));
}

}  // namespace
}  // namespace solvary
