#include "platform/hosted/HostedDocuments.h"
#include "support/Clouds.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

using nlohmann::json;

const std::string profiles = "UserProfile";
const std::string gifts = "UserDataRestore";

/// What the hosted backend lets a client do beyond the game's own requests, tried as a hostile client would.
class HostedBackend : public PlatformTest {
protected:
    void SetUp() override {
        if (testServer().empty()) GTEST_SKIP() << "needs server/run once";
        removeAll(profiles);
        removeAll(gifts);
    }

    static HttpResponse send(const std::string& method, const std::string& path, const std::string& body = {},
                             bool asMaster = false) {
        return Http::instance().perform(asMaster ? masterRequest(method, path, body)
                                                 : client().request(method, path, body));
    }
    static HttpResponse find(const std::string& collection, const std::string& query) {
        return send("GET", "classes/" + collection + "?" + query);
    }
    static ParseClient client() { return {testServer(), "solvary"}; }

    static void removeAll(const std::string& collection) {
        const json found = json::parse(send("GET", "classes/" + collection + "?limit=1000", {}, true).body);
        for (const json& object : found.at("results")) {
            send("DELETE", "classes/" + collection + "/" + urlEncoded(object.at("objectId").get<std::string>()), {},
                 true);
        }
    }

    /// The game's own profile of that id.
    void putProfile(const std::string& id, json fields = json::object()) {
        fields["userId"] = id;
        cloud.set(profiles, id, fields.dump());
    }

    HostedDocuments cloud{client()};
};

TEST_F(HostedBackend, NoClientCanLockADocumentOrFileItUnderAnotherId) {
    putProfile("ada", {{"firstName", "Ada"}});
    const struct {
        const char* method;
        const char* path;
        json body;
    } refused[] = {
        {"PUT", "classes/UserProfile/ada", {{"ACL", json::object()}}},
        {"PUT", "classes/UserProfile/ada", {{"ACL", {{"*", {{"read", true}}}}}}},
        {"PUT", "classes/UserProfile/ada", {{"userId", "eve"}}},
        {"POST", "classes/UserProfile", {{"objectId", "bob"}, {"userId", "bob"}, {"ACL", json::object()}}},
        {"POST", "classes/UserProfile", {{"objectId", "bob"}, {"userId", "ada"}}},
        {"POST", "classes/UserDataRestore", {{"objectId", "ada"}, {"ACL", json::object()}}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.body.dump());
        EXPECT_EQ(send(c.method, c.path, c.body.dump()).status, 400);
    }

    EXPECT_EQ(json::parse(cloud.get(profiles, "ada").value())["firstName"], "Ada");
    EXPECT_FALSE(cloud.get(profiles, "bob"));
    EXPECT_NO_THROW(putProfile("ada", {{"firstName", "Ada L."}}));
    EXPECT_NO_THROW(cloud.remove(profiles, "ada"));
    EXPECT_NO_THROW(putProfile("ada"));
}

TEST_F(HostedBackend, RefusesWhatIsTooLargeOrOutOfShape) {
    const std::pair<const char*, json> refused[] = {
        {"savedGame", std::string(300'000, 'x')},
        {"firstName", std::string(2000, 'x')},
        {"maxScore", "~"},
        {"maxScore", storedScore(5) + "0"},
        {"maxScore", "-" + storedScore(5).substr(1)},
        {"score", " 5"},
        {"stars", std::int64_t{1} << 40},
        {"stars", 1.5},
        {"maxExp", -3'000'000'000},
    };
    for (const auto& [field, value] : refused) {
        SCOPED_TRACE(field);
        EXPECT_ANY_THROW(putProfile("ada", {{field, value}}));
    }
    EXPECT_FALSE(cloud.get(profiles, "ada"));

    // What the game writes, and a score that an older release left short, which is stored padded.
    putProfile("ada", {{"maxScore", "7"},
                       {"score", storedScore(3)},
                       {"savedGame", std::string(60'000, 'x')},
                       {"stars", 2147483647},
                       {"delete", -3}});
    const json stored = json::parse(cloud.get(profiles, "ada").value());
    EXPECT_EQ(stored["maxScore"], storedScore(7));
    EXPECT_EQ(stored["score"], storedScore(3));
    EXPECT_EQ(stored["stars"], 2147483647);
}

TEST_F(HostedBackend, OnlyTheMasterKeyGrantsAGift) {
    const json reset{{"coins", -100}, {"maxExp", -100}, {"isAddFree", -100}, {"gameRestore", -100}};
    json gift = reset;
    gift["coins"] = 500;

    EXPECT_ANY_THROW(cloud.set(gifts, "ada", gift.dump()));
    EXPECT_ANY_THROW(cloud.set(gifts, "ada", R"({"coins": -100})"));
    EXPECT_FALSE(cloud.get(gifts, "ada"));
    EXPECT_NO_THROW(cloud.set(gifts, "ada", reset.dump()));

    ASSERT_TRUE(send("PUT", "classes/UserDataRestore/ada", gift.dump(), true).ok());
    EXPECT_EQ(send("PUT", "classes/UserDataRestore/ada", R"({"coins": 9000})").status, 400);
    EXPECT_EQ(json::parse(cloud.get(gifts, "ada").value()), gift);
    EXPECT_NO_THROW(cloud.set(gifts, "ada", reset.dump()));
    EXPECT_EQ(json::parse(cloud.get(gifts, "ada").value()), reset);
}

TEST_F(HostedBackend, AnswersOnlyTheQueriesThatTheGameSends) {
    putProfile("ada", {{"maxScore", storedScore(5)},
                       {"country", "Peru"},
                       {"deviceUID", "ada's phone"},
                       {"afId", "1234-5678"},
                       {"pushDeviceToken", "token"}});
    const std::string where = "where=" + urlEncoded(R"({"maxScore":{"$gt":"0"}})");
    for (const std::string& query : {
             "where=" + urlEncoded(R"({"country":{"$regex":"^P"}})"),
             "where=" + urlEncoded(R"({"$or":[{"country":"Peru"},{"country":"Chile"}]})"),
             "where=" + urlEncoded(R"({"country":{"$in":["Peru"]}})"),
             "where=" + urlEncoded(R"({"country":{"$eq":{"$regex":"P"}}})"),
             "where=" + urlEncoded(R"({"_rperm":{"$exists":true}})"),
             where + "&include=userId",
             where + "&skip=1",
             where + "&explain=true",
         }) {
        SCOPED_TRACE(query);
        EXPECT_EQ(find(profiles, query).status, 400);
    }

    // The leaderboard's own query and count, which never show the fields that only the device needs.
    const DocumentQuery board{.collection = profiles,
                              .filters = {{"country", DocumentQuery::Test::Equal, "Peru"}},
                              .descendingBy = "maxScore",
                              .keys = {"userId", "maxScore", "deviceUID"}};
    ASSERT_EQ(cloud.query(board).size(), 1u);
    EXPECT_EQ(json::parse(cloud.query(board).at(0)), json({{"userId", "ada"}, {"maxScore", storedScore(5)}}));
    EXPECT_EQ(cloud.count(board), 1);
    const json whole = json::parse(cloud.get(profiles, "ada").value());
    for (const char* hidden : {"deviceUID", "afId", "pushDeviceToken"}) EXPECT_FALSE(whole.contains(hidden));
    EXPECT_EQ(find(profiles, "where=" + urlEncoded(R"({"deviceUID":"ada's phone"})")).status, 400);

    for (const char* locked : {"_Installation", "_Session", "_User", "Elsewhere"}) {
        SCOPED_TRACE(locked);
        EXPECT_FALSE(send("POST", std::string("classes/") + locked, R"({"deviceType": "android"})").ok());
        EXPECT_FALSE(find(locked, "limit=1").ok());
    }
}

TEST_F(HostedBackend, LimitsTheWritesFromOneAddressBehindTheProxy) {
    const auto write = [](const std::string& address) {
        HttpRequest request = client().request("POST", "classes/UserFeedback", R"({"Review": "Merges well"})");
        request.headers.emplace_back("X-Forwarded-For", address);
        return Http::instance().perform(request).status;
    };
    for (int n = 0; n < 10; ++n) EXPECT_EQ(write("203.0.113.7"), 201);
    EXPECT_EQ(write("203.0.113.7"), 429);
    EXPECT_EQ(write("203.0.113.8"), 201);
}

}  // namespace
}  // namespace solvary
