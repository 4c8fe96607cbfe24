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

json withoutNulls(const Document& document) {
    json object = json::object();
    object.merge_patch(json::parse(document));
    return object;
}

/// What every form of the store has to do alike.
class DocumentContract : public PlatformTest, public WithEachCloud {
protected:
    DocumentContract() { removeProfiles(cloud); }

    void put(const std::string& id, json fields) {
        fields["userId"] = id;
        cloud.set(profiles, id, fields.dump());
    }

    DocumentStore store{CloudLocation(cloudAt(folder / "cloud.sqlite")).openDocuments()};
    DocumentBackend& cloud = store.backend();
};

TEST_P(DocumentContract, SetReplacesTheWholeDocumentAndRemoveTakesItAway) {
    for (const std::string id : {"plain", "a/b c?é%2F", "'; DROP TABLE documents; --"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(cloud.get(profiles, id));

        const json first{{"userId", id}, {"firstName", "Zoë \"$1\" \\ 🎲\n"}, {"stars", 2147483647}, {"delete", -3}};
        put(id, first);
        EXPECT_EQ(withoutNulls(*cloud.get(profiles, id)), first);
        EXPECT_FALSE(cloud.get("UserDataRestore", id));

        put(id, {{"country", ""}, {"stars", nullptr}});
        EXPECT_EQ(withoutNulls(*cloud.get(profiles, id)), json({{"userId", id}, {"country", ""}}));

        cloud.remove(profiles, id);
        EXPECT_FALSE(cloud.get(profiles, id));
        EXPECT_NO_THROW(cloud.remove(profiles, id));
    }
}

TEST_P(DocumentContract, QueriesFilterOrderLimitAndCount) {
    put("a", {{"maxScore", storedScore(10)}, {"appVersion", 253}, {"country", "Peru"}});
    put("b", {{"maxScore", storedScore(30)}, {"appVersion", 252}, {"country", "peru"}});
    put("c", {{"maxScore", storedScore(20)}, {"appVersion", 1000}, {"country", "Côte d'Ivoire"}});
    put("d", {{"appVersion", 253}, {"country", "Peru"}});
    put("e", {{"maxScore", storedScore(5)}});

    const struct {
        std::vector<DocumentQuery::Filter> filters;
        int limit;
        std::string ids;
        int count;
    } cases[] = {
        {{}, 100, "bcae", 5},
        {{}, 2, "bc", 5},
        {{{"country", Equal, "Peru"}}, 100, "a", 2},
        {{{"country", Equal, "Côte d'Ivoire"}}, 100, "c", 1},
        {{{"country", Equal, "' OR 1=1 --"}}, 100, "", 0},
        {{{"country", Greater, "Z"}}, 100, "b", 1},
        {{{"appVersion", AtLeast, 253}}, 100, "ca", 3},
        {{{"appVersion", AtMost, 252}}, 100, "b", 1},
        {{{"maxScore", Greater, storedScore(10)}}, 100, "bc", 2},
        {{{"maxScore", AtLeast, storedScore(10)}, {"maxScore", AtMost, storedScore(20)}, {"appVersion", Equal, 253}},
         100,
         "a",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const DocumentQuery query{profiles, c.filters, "maxScore", c.limit};
        std::string ids;
        for (const Document& document : cloud.query(query)) ids += json::parse(document)["userId"].get<std::string>();
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(cloud.count(query), c.count);
    }
}

TEST_P(DocumentContract, AQueryAnswersWithTheFieldsAskedFor) {
    put("a", {{"maxScore", storedScore(2)}, {"firstName", "Ada"}, {"savedGame", std::string(10'000, 'x')}});
    put("b", {{"maxScore", storedScore(1)}, {"firstName", nullptr}});
    const auto documents =
        cloud.query({.collection = profiles, .descendingBy = "maxScore", .keys = {"userId", "firstName"}});
    ASSERT_EQ(documents.size(), 2);
    EXPECT_EQ(withoutNulls(documents[0]), json({{"userId", "a"}, {"firstName", "Ada"}}));
    EXPECT_EQ(withoutNulls(documents[1]), json({{"userId", "b"}}));
}

TEST_P(DocumentContract, RefusesUnsoundRequestsButNotAnOddText) {
    EXPECT_ANY_THROW(cloud.set(profiles, "a", "[1]"));
    EXPECT_ANY_THROW(cloud.set(profiles, "a", "{"));
    EXPECT_ANY_THROW(cloud.get("../users", "a"));
    EXPECT_ANY_THROW(cloud.count({.collection = profiles, .filters = {{"a') OR ('", Equal, 1}}}));
    EXPECT_NO_THROW(put("a", {{"firstName", std::string("a\0b", 3)}}));
}

TEST_P(DocumentContract, AnswersLaterInTheOrderAskedAndFailsOffline) {
    std::vector<std::string> answers;
    const auto read = [&] {
        store.get(profiles, "a", [&](const DocumentStore::Read& found) {
            answers.push_back(!found.ok() ? "failed" : found.value ? "found" : "missing");
        });
    };
    read();
    store.set(profiles, "a", R"({"userId": "a"})");
    read();
    platform->setOnline(false);
    store.remove(profiles, "a");
    read();
    platform->setOnline(true);
    read();

    MainQueue::instance().waitForWork();
    EXPECT_THAT(answers, testing::IsEmpty());
    settle();
    EXPECT_THAT(answers, testing::ElementsAre("missing", "found", "failed", "found"));
}

TEST_P(DocumentContract, SeveralInstallsWriteAtOnce) {
    constexpr int installs = 4, writes = 20;
    const CloudLocation location(cloudAt(folder / "new" + "/shared.sqlite"));
    {
        std::vector<std::jthread> threads;
        for (int install = 0; install < installs; ++install) {
            threads.emplace_back([own = location.openDocuments()] {
                for (int n = 0; n < writes; ++n) {
                    const auto id = std::to_string(n);
                    EXPECT_NO_THROW(own->set(profiles, id, json{{"userId", id}}.dump()));
                }
            });
        }
    }
    EXPECT_EQ(location.openDocuments()->count({.collection = profiles}), writes);
}

WITH_EACH_CLOUD(DocumentContract);

using DocumentStoreTest = PlatformTest;

TEST_F(DocumentStoreTest, EmbeddedFiltersPassOverFieldsOfAnotherType) {
    EmbeddedDocuments cloud(folder / "cloud.sqlite");
    cloud.set(profiles, "a", R"({"appVersion": "300", "installDt": 5})");
    EXPECT_EQ(cloud.count({profiles, {{"appVersion", AtLeast, 253}}}), 0);
    EXPECT_EQ(cloud.count({profiles, {{"installDt", AtMost, "2026"}}}), 0);
}

TEST_F(DocumentStoreTest, AWriteAskedForJustBeforeQuittingIsKept) {
    const CloudLocation location("");
    DocumentStore(location.openDocuments()).set(profiles, "a", "{}", [](auto&) {
        FAIL() << "answered after the quit";
    });
    settle();
    EXPECT_TRUE(location.openDocuments()->get(profiles, "a"));
}

TEST_F(DocumentStoreTest, AWrongOrHostileServerIsAFailureNotAnEmptyCloud) {
    LoopbackServer server;
    server.Get("/portal/.*", [](auto&, auto& response) { response.set_content("<html>", "text/html"); });
    // Deep enough to exhaust the stack of whatever walks the value recursively.
    constexpr std::size_t depth = 300'000;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    server.Get("/deep/.*", [&](auto&, auto& response) {
        response.set_content(R"({"params": )" + deep + R"(, "results": )" + deep + "}", "application/json");
    });
    server.Get("/deeperror/.*", [&](auto&, auto& response) {
        response.status = 400;
        response.set_content(R"({"code": 1, "error": )" + deep + "}", "application/json");
    });
    const std::string address = server.start();

    for (const char* path : {"/portal", "/nothing", "/deep", "/deeperror"}) {
        SCOPED_TRACE(path);
        HostedDocuments cloud({address + path, "solvary"});
        EXPECT_ANY_THROW(cloud.get(profiles, "a"));
        EXPECT_ANY_THROW(cloud.query({profiles}));
        EXPECT_ANY_THROW(cloud.remove(profiles, "a"));

        RemoteConfig::Result result;
        HostedRemoteConfig({address + path, "solvary"}).fetch([&](const auto& fetched) { result = fetched; });
        settle();
        EXPECT_EQ(result.status, RemoteConfig::Status::BadAnswer);
    }
}

TEST_F(DocumentStoreTest, HostedConfigurationComesFromTheServerAndOnlyTheMasterKeyChangesIt) {
    if (testServer().empty()) GTEST_SKIP() << "needs server/run once";
    const ParseClient client = *CloudLocation(testServer()).server();

    auto publish = client.request("PUT", "config", R"({"params": {"rows": [{"type": 5}], "motto": "merge"}})");
    EXPECT_FALSE(Http::instance().perform(publish).ok());
    publish.headers.emplace_back("X-Parse-Master-Key", testMasterKey());
    ASSERT_TRUE(Http::instance().perform(publish).ok());

    RemoteConfig::Result result;
    HostedRemoteConfig(client).fetch([&](const auto& fetched) { result = fetched; });
    settle();
    EXPECT_EQ(result.values, RemoteConfig::Values({{"rows", R"([{"type":5}])"}, {"motto", "merge"}}));
}

}  // namespace
}  // namespace solvary
