/*
 * Sends a running test server requests that the game does not make, and checks that they are
 * refused, that what is stored stays as it was, and that the game's own requests still pass. Raw
 * requests go out through send(), while the fixture's HostedDocuments plays the part of the game
 * on the same collections. Both collections are emptied before each test, but the server keeps
 * running, so its log holds what earlier tests caused. Without a test server the tests are
 * skipped, and the one about the log also needs two environment variables.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/hosted/HostedDocuments.h"
#include "support/Clouds.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string profiles = "UserProfile";
const std::string gifts = "UserDataRestore";

/// What the hosted backend lets a client do beyond the game's own requests, tried as a hostile client would.
class HostedBackend : public PlatformTest {
protected:
    void SetUp() override {
        // The skip returns from here, so nothing is removed without a server, and the body of the
        // test does not run.
        if (testServer().empty()) GTEST_SKIP() << "needs server/run once";
        removeAll(profiles);
        removeAll(gifts);
    }

    // Waits for the response and hands it back whatever its status, where the fixture's cloud
    // throws on a refusal.
    static HttpResponse send(const std::string& method, const std::string& path, const std::string& body = {},
                             bool asMaster = false) {
        return Http::instance().perform(asMaster ? masterRequest(method, path, body)
                                                 : client().request(method, path, body));
    }
    // The query is appended as it is, so its values have to be URL-encoded already.
    static HttpResponse find(const std::string& collection, const std::string& query) {
        return send("GET", "classes/" + collection + "?" + query);
    }
    static ParseClient client() { return {testServer(), "solvary"}; }

    static void removeAll(const std::string& collection) { removeAllHosted(collection); }

    /// A request as the proxy in front of the server passes it on, naming the client by what it was given.
    static int fromClient(HttpRequest request, const std::string& forwardedFor) {
        // The request was taken by value, so the header goes onto a copy and the caller's request
        // can be used again.
        request.headers.emplace_back("X-Forwarded-For", forwardedFor);
        return Http::instance().perform(request).status;
    }

    /// The game's own profile of that id.
    void putProfile(const std::string& id, json fields = json::object()) {
        // Overwrites an id among the fields, so a profile is always filed under its own. To file
        // it under another, a test has to use send().
        fields["userId"] = id;
        cloud.set(profiles, id, fields.dump());
    }

    HostedDocuments cloud{client()};
};

TEST_F(HostedBackend, NoClientCanLockADocumentOrFileItUnderAnotherId) {
    putProfile("ada", {{"firstName", "Ada"}});
    // An ACL says who may read and write an object in Parse. An empty one shuts everybody out and
    // one that only reads stops later writes, so either would keep the game from its own document.
    // The cases try both on an existing profile and an empty one on new documents, and do the same
    // with a user id that differs from the object id.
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

    // Nothing of the refused requests has stuck: ada keeps her name and bob does not exist. The
    // profile can still be replaced, removed and made anew, which a lock would prevent.
    EXPECT_EQ(json::parse(cloud.get(profiles, "ada").value())["firstName"], "Ada");
    EXPECT_FALSE(cloud.get(profiles, "bob"));
    EXPECT_NO_THROW(putProfile("ada", {{"firstName", "Ada L."}}));
    EXPECT_NO_THROW(cloud.remove(profiles, "ada"));
    EXPECT_NO_THROW(putProfile("ada"));
}

TEST_F(HostedBackend, TheGameReplacesAProfileWhereAPlainUpdateMerges) {
    putProfile("ada", {{"firstName", "Ada"}, {"country", "Peru"}});
    // As other clients of the API and repairs by hand update.
    ASSERT_EQ(send("PUT", "classes/UserProfile/ada", R"({"stars": 5})").status, 200);
    // The update named only stars, and the other fields have survived it.
    EXPECT_EQ(json::parse(cloud.get(profiles, "ada").value()),
              json({{"userId", "ada"}, {"firstName", "Ada"}, {"country", "Peru"}, {"stars", 5}}));

    // The same kind of document written by the game drops country and stars, as it names neither.
    putProfile("ada", {{"firstName", "Ada L."}});
    EXPECT_EQ(json::parse(cloud.get(profiles, "ada").value()), json({{"userId", "ada"}, {"firstName", "Ada L."}}));
}

TEST_F(HostedBackend, RefusesWhatIsTooLargeOrOutOfShape) {
    // A score is compared as text, so its form matters. "~" sorts after the digits and would lead
    // a board, one more digit would break the common length, and the minus replaces a digit to
    // keep that length right. Of the numbers, 1 << 40 and -3,000,000,000 do not fit into 32 bits,
    // and 1.5 is not whole.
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
    // Each request was refused as a whole, so not even an empty profile was made.
    EXPECT_FALSE(cloud.get(profiles, "ada"));

    // What the game writes, and a score that an older release left short, which is stored padded.
    putProfile("ada", {{"maxScore", "7"},
                       {"score", storedScore(3)},
                       {"savedGame", std::string(60'000, 'x')},
                       {"stars", 2147483647},
                       {"delete", -3}});
    const json stored = json::parse(cloud.get(profiles, "ada").value());
    // The lone "7" comes back at full length, or it would sort as text above longer scores that
    // begin with a smaller digit. The score that already had its length is unchanged.
    EXPECT_EQ(stored["maxScore"], storedScore(7));
    EXPECT_EQ(stored["score"], storedScore(3));
    EXPECT_EQ(stored["stars"], 2147483647);
}

TEST_F(HostedBackend, OnlyTheMasterKeyGrantsAGift) {
    // The one document that a client may write here has -100 in all four fields. The gift differs
    // from it in the coins alone, so the refusals below turn on that field.
    const json reset{{"coins", -100}, {"maxExp", -100}, {"isAddFree", -100}, {"gameRestore", -100}};
    json gift = reset;
    gift["coins"] = 500;

    EXPECT_ANY_THROW(cloud.set(gifts, "ada", gift.dump()));
    // Even -100 is refused when the other three fields are missing.
    EXPECT_ANY_THROW(cloud.set(gifts, "ada", R"({"coins": -100})"));
    EXPECT_FALSE(cloud.get(gifts, "ada"));
    EXPECT_NO_THROW(cloud.set(gifts, "ada", reset.dump()));

    ASSERT_TRUE(send("PUT", "classes/UserDataRestore/ada", gift.dump(), true).ok());
    // Once a gift is there, the client cannot raise it, and the attempt leaves it as it was. What
    // the client can do is put the reset document in its place.
    EXPECT_EQ(send("PUT", "classes/UserDataRestore/ada", R"({"coins": 9000})").status, 400);
    EXPECT_EQ(json::parse(cloud.get(gifts, "ada").value()), gift);
    EXPECT_NO_THROW(cloud.set(gifts, "ada", reset.dump()));
    EXPECT_EQ(json::parse(cloud.get(gifts, "ada").value()), reset);
}

TEST_F(HostedBackend, AnswersOnlyTheQueriesThatTheGameSends) {
    using enum DocumentQuery::Test;
    putProfile("ada", {{"maxScore", storedScore(5)},
                       {"country", "Peru"},
                       {"hideMe", -100},
                       {"appVersion", 253},
                       {"installDt", "2026-01-05 08:00:00"},
                       {"facebookId", "ada.fb"},
                       {"emailId", "ada@example.com"},
                       {"loginType", "FB"},
                       {"deviceUID", "ada's phone"},
                       {"afId", "1234-5678"},
                       {"pushDeviceToken", "token"}});
    // Without its braces, so that further conditions can be joined to it.
    const std::string visible = R"("hideMe":{"$eq":-100},"appVersion":{"$gte":253})";
    // Lacks an order and is refused as it stands. The cases below add the right order and then one
    // thing too many, or a wrong order.
    const std::string board = "where=" + urlEncoded("{" + visible + R"(,"maxScore":{"$exists":true}})");
    // Options given by the caller replace the limit of 0 and do not add to it.
    const auto count = [&](const std::string& condition, const std::string& options = "limit=0") {
        return "where=" + urlEncoded("{" + visible + "," + condition + "}") + "&count=1&" + options;
    };
    // Each query is off in some way: operators beyond the game's own, a field that is not looked
    // up by, the visibility conditions left out, a wrong order, a limit of 101, or additional
    // options. Of the two date ranges, the first covers two years, where the game's board below
    // covers a month, and the second gives days without times.
    for (const std::string& query : {
             "where=" + urlEncoded(R"({"country":{"$regex":"^P"}})"),
             "where=" + urlEncoded(R"({"$or":[{"country":"Peru"},{"country":"Chile"}]})"),
             "where=" + urlEncoded(R"({"country":{"$in":["Peru"]}})"),
             "where=" + urlEncoded(R"({"userId":{"$eq":{"$regex":"a"}}})"),
             "where=" + urlEncoded(R"({"_rperm":{"$exists":true}})"),
             "where=" + urlEncoded(R"({"firstName":{"$eq":"Ada"}})"),
             "where=" + urlEncoded(R"({"userId":"ada","firstName":"Ada"})"),
             "where=" + urlEncoded(R"({"maxScore":{"$exists":true}})") + "&order=-maxScore",
             board + "&order=-firstName",
             board + "&order=maxScore",
             board,
             board + "&order=-maxScore&limit=101",
             board + "&order=-maxScore&include=userId",
             board + "&order=-maxScore&skip=1",
             board + "&order=-maxScore&explain=true",
             count(R"("firstName":{"$gt":"A"})"),
             count(R"("maxScore":{"$gt":"0"})", "limit=100&order=-firstName"),
             count(R"("maxScore":{"$gt":"0"})", "order=firstName"),
             count(R"("maxScore":{"$gt":"0"},"installDt":{"$gte":"2025-01-01 00:00:00","$lte":"2026-12-31 23:59:59"})"),
             count(R"("maxScore":{"$gt":"0"},"installDt":{"$gte":"2026-01-01","$lte":"2026-01-02"})"),
             count(R"("maxScore":{"$gt":"0"},"firstName":{"$eq":"Ada"})"),
             "where=" + urlEncoded(R"({"objectId":{"$exists":true}})") + "&count=1&limit=0",
         }) {
        SCOPED_TRACE(query);
        // The status matters: an accepted query that finds nothing would not answer with 400.
        EXPECT_EQ(find(profiles, query).status, 400);
    }

    // The game's own: each leaderboard and the players ahead on it, and the look-ups of a player and an account,
    // which never show the fields that only the device needs.
    const std::vector<DocumentQuery::Filter> competing = {{"hideMe", Equal, -100}, {"appVersion", AtLeast, 253}};
    // The last board ends before it begins. It has to be answered with no rows, not refused.
    const std::vector<DocumentQuery::Filter> boards[] = {
        {},
        {{"country", Equal, "Peru"}},
        {{"installDt", AtLeast, "2025-12-05 00:00:00"}, {"installDt", AtMost, "2026-01-05 23:59:59"}},
        {{"installDt", AtLeast, "2026-01-05 00:00:00"}, {"installDt", AtMost, "0001-01-01 23:59:59"}},
    };
    for (const auto& onBoard : boards) {
        SCOPED_TRACE(&onBoard - boards);
        std::vector<DocumentQuery::Filter> filters = competing;
        filters.insert(filters.end(), onBoard.begin(), onBoard.end());
        // Recognised by its place, so a board inserted before it shifts this index.
        const bool empty = &onBoard == &boards[3];
        // Asks for deviceUID on purpose; the row compared below has to come without it.
        const DocumentQuery top{.collection = profiles,
                                .filters = filters,
                                .descendingBy = "maxScore",
                                .keys = {"userId", "maxScore", "deviceUID"}};
        const auto rows = cloud.query(top);
        ASSERT_EQ(rows.size(), empty ? 0u : 1u);
        if (!empty) {
            EXPECT_EQ(json::parse(rows.at(0)), json({{"userId", "ada"}, {"maxScore", storedScore(5)}}));
        }
        // ada has 5 and so is ahead of 4, wherever she is on the board.
        filters.push_back({"maxScore", Greater, storedScore(4)});
        EXPECT_EQ(cloud.count({profiles, filters}), empty ? 0 : 1);
    }
    for (const auto& lookUp : std::vector<std::vector<DocumentQuery::Filter>>{
             {{"userId", Equal, "ada"}},
             {{"facebookId", Equal, "ada.fb"}, {"loginType", Equal, "FB"}},
             {{"emailId", Equal, "ada@example.com"}, {"loginType", Equal, "FB"}},
         }) {
        // No keys are named, so the whole profile is asked for, and still the three fields of the
        // device have to be missing.
        const auto found = cloud.query({.collection = profiles, .filters = lookUp, .limit = 1});
        ASSERT_EQ(found.size(), 1u);
        const json whole = json::parse(found.at(0));
        for (const char* hidden : {"deviceUID", "afId", "pushDeviceToken"}) EXPECT_FALSE(whole.contains(hidden));
    }

    // The names with an underscore are classes of Parse Server itself, and the last is one that
    // does not exist. A client can neither create objects in them nor search them, so it cannot
    // add a class by writing to it either.
    for (const char* locked : {"_Installation", "_Session", "_User", "_Audience", "Elsewhere"}) {
        SCOPED_TRACE(locked);
        EXPECT_FALSE(send("POST", std::string("classes/") + locked, R"({"deviceType": "android"})").ok());
        EXPECT_FALSE(find(locked, "limit=1").ok());
    }
}

TEST_F(HostedBackend, RefusesWhatItCannotServeAsTheClientsFault) {
    putProfile("ada");
    // Sound in itself; the cases append a bad limit to it.
    const std::string lookUp = "classes/UserProfile?where=" + urlEncoded(R"({"userId":{"$eq":"ada"}})");
    // Texts of three bytes a character, which the database's indexes measure.
    std::string wide;
    // Comes to 400 characters but 1200 bytes, so a limit that counts characters would take it for
    // much shorter than the indexes do.
    for (int n = 0; n < 400; ++n) wide += "\u6f22";
    // The expected status is 400 unless a case says otherwise, as the last four do with 403.
    // Several cases try a way round the rules for queries: a batch, a path in other capitals, or a
    // query carried in the body, once under a POST that claims to be a GET. A null body means that
    // none is sent.
    const struct {
        const char* method;
        std::string path;
        json body;
        int status = 400;
    } refused[] = {
        {"POST", "batch", {{"requests", {{{"method", "GET"}, {"path", "/parse/classes/UserProfile/ada"}}}}}},
        {"GET", "classes/UserProfile?where=userId", nullptr},
        {"GET", "classes/UserProfile?where=" + urlEncoded("[1]"), nullptr},
        {"POST", "Batch", {{"requests", json::array()}}},
        {"GET", lookUp + "&limit=-1", nullptr},
        {"GET", "Classes/UserProfile?where=" + urlEncoded(R"({"userId":{"$eq":"ada"}})") + "&limit=-1", nullptr},
        {"GET", lookUp + "&limit=1e3", nullptr},
        {"GET", lookUp + "&limit=1&limit=2", nullptr},
        {"GET", "classes/UserProfile?where=" + urlEncoded(R"({"userId":{"$eq":"a\u0000b"}})"), nullptr},
        {"GET", "classes/UserProfile", {{"where", {{"firstName", "Ada"}}}}},
        {"POST", "classes/UserProfile", {{"_method", "GET"}, {"where", {{"firstName", "Ada"}}}}},
        {"PUT", "classes/UserProfile/ada", {{"firstName", std::string("a\0b", 3)}}},
        {"PUT", "classes/UserProfile/ada", {{"maxScore", 5}}},
        {"PUT", "classes/UserProfile/ada", {{"country", 5}}},
        {"POST", "classes/UserFeedback", {{"objectId", std::string(1025, 'x')}, {"Review", "Merges well"}}},
        {"POST", "classes/UserFeedback", {{"objectId", wide}, {"Review", "Merges well"}}},
        {"POST", "classes/UserDataRestore", {{"objectId", std::string(1025, 'x')}, {"coins", -100}}},
        {"PUT", "classes/UserProfile/ada", {{"emailId", wide + wide}}},
        {"PUT", "classes/UserProfile/ada", {{"country", wide}}},
        // Values that the server reads as its own types, some of which it cannot encode.
        {"PUT", "classes/UserProfile/ada", {{"firstName", {{"__type", "Date"}, {"iso", "soon"}}}}},
        {"POST", "classes/UserFeedback", {{"Review", {{"__type", "File"}, {"name", "review.txt"}}}}},
        {"PUT", "classes/UserProfile/ada", {{"firstName", {{"__type", "GeoPoint"}, {"latitude", 1000}}}}},
        {"PUT", "classes/UserProfile/ada", {{"stars", {{"__op", "Increment"}, {"amount", 1}}}}},
        {"POST", "classes/UserFeedback", json::array({1})},
        // What the game never asks for, some of which fails inside the server.
        {"POST", "requestPasswordReset", {{"email", "ada@example.com"}}, 403},
        {"POST", "verificationEmailRequest", {{"email", "ada@example.com"}}, 403},
        {"POST", "users", {{"username", "ada"}, {"password", "secret"}}, 403},
        {"POST", "functions/anything", json::object(), 403},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body.dump());
        EXPECT_EQ(send(c.method, c.path, c.body.is_null() ? "" : c.body.dump()).status, c.status);
    }
    // No refused request has changed the profile or added a field to it.
    EXPECT_EQ(json::parse(cloud.get(profiles, "ada").value()), json({{"userId", "ada"}}));
    // A sound review still gets in, so the refusals above were due to what the requests held and
    // not to the class.
    EXPECT_EQ(
        send("POST", "classes/UserFeedback", json({{"objectId", "ada"}, {"Review", "Merges well"}}).dump()).status,
        201);
}

TEST_F(HostedBackend, LimitsEachClientThatTheProxyNames) {
    // The second argument is the whole header, which may list several addresses.
    const auto writeFeedback = [](const std::string& forwardedFor) {
        return fromClient(client().request("POST", "classes/UserFeedback", R"({"Review": "Merges well"})"),
                          forwardedFor);
    };
    // What the client itself put before the proxy's own entry changes nothing.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(writeFeedback(fmt::format("198.51.100.{}, 203.0.113.7", n)), 201);
    // The ten requests above differ in their first entry but share the last, so they were counted
    // as one client, and this eleventh is too many. The neighbouring address below has an
    // allowance of its own.
    EXPECT_EQ(writeFeedback("203.0.113.7"), 429);
    EXPECT_EQ(writeFeedback("203.0.113.8"), 201);

    // One customer's addresses share a /64.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(writeFeedback(fmt::format("2001:db8:1:2::{:x}", n)), 201);
    // Lies in the same /64 as the ten before it, though at the far end.
    EXPECT_EQ(writeFeedback("2001:db8:1:2:ffff:ffff:ffff:ffff"), 429);
    // This is the IPv4 address from above written as an IPv6 one. It shares the allowance that is
    // already used up, and the next /64 has a fresh one.
    EXPECT_EQ(writeFeedback("::ffff:203.0.113.7"), 429);
    EXPECT_EQ(writeFeedback("2001:db8:1:3::1"), 201);

    // Every request counts, whatever it asks for.
    constexpr int perMinute = 600;
    const std::string reader = "203.0.113.9";
    // Uses up the allowance exactly. The assertion stops at the first refusal and prints how far
    // it got.
    for (int n = 0; n < perMinute; ++n) ASSERT_EQ(fromClient(client().request("GET", "config"), reader), 200) << n;
    // The limit comes before anything else: functions/anything is otherwise answered with 403, and
    // here it gets 429 like the rest.
    for (const auto& [method, path] :
         std::vector<std::pair<std::string, std::string>>{{"GET", "config"},
                                                          {"POST", "events/opened"},
                                                          {"POST", "functions/anything"},
                                                          {"GET", "classes/UserProfile/ada"}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(fromClient(client().request(method, path, method == "POST" ? "{}" : ""), reader), 429);
    }
    // Another client is still served, so it is not the server as a whole that is exhausted.
    EXPECT_EQ(fromClient(client().request("GET", "config"), "203.0.113.10"), 200);
}

TEST_F(HostedBackend, LogsEachRefusalPrivatelyWithoutWhatItCarriedInFilesOfBoundedSize) {
    const char* folder = std::getenv("SOLVARY_TEST_SERVER_LOGS");
    const char* size = std::getenv("SOLVARY_SERVER_LOG_BYTES");
    if (!folder || !size) GTEST_SKIP() << "needs server/run once";
    const fs::path logs = folder;
    // The same setting that the server is run with, so the test follows it when it changes; a text
    // that is no number throws here.
    const std::size_t most = std::stoul(size);
    // A file that cannot be opened reads as empty, which the waiting loop below relies on.
    const auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto linesOf = [&](const fs::path& file) {
        std::vector<std::string> lines;
        std::istringstream text(read(file));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    };
    const auto files = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(logs)) found.push_back(entry.path());
        // A directory is listed in no particular order, and the names are compared with a sorted
        // list later.
        std::ranges::sort(found);
        return found;
    };

    // So far the server has logged its starts and the refusals of the tests before this one, a line each, and no
    // failure of its own as it set its tables up.
    for (const fs::path& file : files()) {
        for (const std::string& line : linesOf(file)) {
            // Drops the time in front of the first space. In a line without a space, npos + 1
            // wraps to 0 and the whole line is checked.
            const std::string said = line.substr(line.find(' ') + 1);
            EXPECT_TRUE(said.starts_with("serving with ") || said.starts_with("error: ")) << line;
            EXPECT_EQ(said.find("migrations"), std::string::npos) << line;
        }
    }

    // Enough refusals to fill the log and each older file kept beside it, and then another.
    putProfile("ada");
    // The address is sent with each refused request and must turn up in no file.
    const std::string address = "ada.private@example.com";
    const std::string reason = "firstName is too long";
    const std::string tooLong = json({{"emailId", address}, {"firstName", std::string(2000, 'x')}}).dump();
    const std::size_t timeAndSpace = 25;
    // Each line takes 25 + 21 = 46 bytes besides its line end. With files of 46,000 bytes this
    // makes 5001 requests, five files' worth for the four that are kept, so the oldest lines have
    // to be dropped.
    const std::size_t refusals = 5 * most / (timeAndSpace + reason.size()) + 1;
    for (std::size_t n = 0; n < refusals; ++n) ASSERT_EQ(send("PUT", "classes/UserProfile/ada", tooLong).status, 400);
    // Refused for another reason than the rest, so that its line marks the end of the log.
    const std::string last = "userId must be the object id";
    ASSERT_EQ(send("PUT", "classes/UserProfile/ada", json({{"emailId", address}, {"userId", "eve"}}).dump()).status,
              400);

    // The server writes the log in a process of its own, after it has answered.
    const auto endsTheLog = [&] {
        const auto lines = linesOf(logs / "server.log");
        // The size is checked first, as the log can be missing or nearly empty at the moment it is
        // read.
        return lines.size() >= 2 && lines.back().ends_with(last) && lines[lines.size() - 2].ends_with(reason);
    };
    // Gives up after about 30 seconds of waiting.
    for (int tries = 0; tries < 3000 && !endsTheLog(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The checks below would look at files still being written, so the test ends here if the last
    // line has not come.
    ASSERT_TRUE(endsTheLog());

    // Only the owner may enter the folder. The mask leaves out special bits such as the sticky
    // bit.
    EXPECT_EQ(fs::status(logs).permissions() & fs::perms::all, fs::perms::owner_all);
    const std::vector<fs::path> kept = {logs / "server.log", logs / "server.log.1", logs / "server.log.2",
                                        logs / "server.log.3"};
    // These four and no fifth, though more than four files' worth was logged.
    EXPECT_EQ(files(), kept);
    for (const fs::path& file : kept) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_LE(fs::file_size(file), most);
        const std::string text = read(file);
        // Each file holds refusals, so the log really was passed on through all of them.
        EXPECT_NE(text.find(reason), std::string::npos);
        EXPECT_EQ(text.find(address), std::string::npos);
        // Eight letters are enough to catch even a shortened piece of the long name.
        EXPECT_EQ(text.find("xxxxxxxx"), std::string::npos);
    }
}

}  // namespace
}  // namespace solvary
