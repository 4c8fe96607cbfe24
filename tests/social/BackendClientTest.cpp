/*
 * Checks the requests to the game's server, and what becomes of the replies, against a server on
 * the same machine. The server keeps each request and answers with whatever text the test has put
 * into `reply`. A test sends a request with a code, which decides how the data in the reply is
 * read and stored, and then looks at the status, the carried result, the database or the form that
 * was received.
 */
#include "foundation/database/DatabaseManager.h"
#include "foundation/state/RequestCodes.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "social/CloudGameTest.h"
#include "social/backend/BackendRequests.h"
#include "social/backend/ZORVHttpRequest.h"
#include "support/LoopbackServer.h"

namespace solvary {
namespace {

class BackendClientTest : public CloudGameTest {
protected:
    void SetUp() override {
        server.Post("/.*", [this](const httplib::Request& request, httplib::Response& response) {
            received.push_back(request);
            response.set_content(reply, "application/json");
        });
        // The server has to run before the game starts, because its address goes into the settings
        // the game starts with.
        const std::string address = server.start();
        options.settings =
            Json{{"backend", {{"ZORVAPIServerURL", address + "/api/"}, {"ZORVContentServer", address}}}}.dump();
        startAtHome();
    }

    /// Returns the status of the one answer.
    int send(int code, const std::string& api = "mgr", const std::string& subType = "sub",
             const std::string& data = "") {
        // Collects the statuses so that one number can tell both things: a real status means
        // exactly one answer, and 0 means none or several.
        std::vector<int> answers;
        ZORVHttpRequest(
            [&](int status, const BackendResult& carried) {
                answers.push_back(status);
                result = carried;
            },
            code, api, subType, data);
        // The callback writes to a local list, so the answer has to arrive within this wait.
        wait(0.1);
        return answers.size() == 1 ? answers[0] : 0;
    }

    int answered(int code, const std::string& data) {
        // The data is put in as raw JSON, so a text needs its own quotes.
        reply = R"({"status": 100, "data": )" + data + "}";
        return send(code);
    }

    std::string reply = R"({"status": 100})";
    std::vector<httplib::Request> received;
    BackendResult result;
    LoopbackServer server;
};

TEST_F(BackendClientTest, SendsTheFormInOrderAndEscaped) {
    profile().firstName = "A&b=c";
    // An empty token is sent as the word "null", while an empty access token or id stays empty in
    // the form below.
    profile().pushDeviceToken.clear();
    send(RequestCodes::Simple, "miscMgr", "Ping", "{ }");
    EXPECT_EQ(received.at(0).path, "/api/miscMgr");
    // The whole body is compared as text, so the order of the fields counts as well. A space
    // becomes %20 and not a plus sign, and the & and = in the name are escaped so that they do not
    // split the form.
    EXPECT_EQ(received.at(0).body,
              "data=%7B%20%7D&apiSubType=Ping&userId=" + profile().userId +
                  "&firstName=A%26b%3Dc&country=United%20States&pushDeviceToken=null&appVersion=253"
                  "&os=android&loginType=NA&emailId=NA&fbAccessToken=&facebookId=&appId=lphmgdh9");

    reply = R"({"status": 100, "data": [{"id": "1", "sqlText": "x", "updatedAt": "2026-01-05 00:00:00"}]})";
    // The first request finds nothing stored and asks from the early default date. The row in its
    // reply moves that date, so the second asks from 2026-01-05.
    for (const char* since : {"2001-01-01 00:00:00", "2026-01-05 00:00:00"}) {
        backend::getSqlsDefFromCloud();
        wait(0.1);
        EXPECT_EQ(Json::parse(received.back().get_param_value("data"))["updatedAt"], since);
    }
}

TEST_F(BackendClientTest, ALeaderboardRequestCarriesTheBestScore) {
    backend::getOwnLeaderBoard("main", LeaderBoardTypes::COUNTRY, [](int, const BackendResult&) {});
    wait(0.1);
    EXPECT_EQ(received.at(0).get_param_value("apiSubType"), "GetOwnLeaderBoard");
    EXPECT_EQ(Json::parse(received.at(0).get_param_value("data")),
              (Json{{"lbId", "main"}, {"lbType", 70}, {"maxScore", padded(0)}}));

    std::vector<int> answers;
    // Both types get the same empty list: for friends it counts as a failure, for the global board
    // as a success.
    for (const int type : {LeaderBoardTypes::FRIENDS, LeaderBoardTypes::GLOBAL}) {
        reply = R"({"status": 100, "data": []})";
        backend::getLeaderBoard("main", type, [&](int status, const BackendResult&) { answers.push_back(status); });
        wait(0.1);
    }
    EXPECT_THAT(answers, testing::ElementsAre(-100, 100));
    EXPECT_EQ(received.at(1).get_param_value("apiSubType"), "GetLeaderBoard");
}

TEST_F(BackendClientTest, TheRequestCodeDecidesWhatBecomesOfTheReply) {
    // An empty list is a success that carries nothing. With several entries the last one is taken,
    // here rank 2.
    EXPECT_EQ(answered(RequestCodes::GetOwnLeaderBoard, "[]"), 100);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(result));
    answered(RequestCodes::GetOwnLeaderBoard, R"([{"rank": 1}, {"rank": 2}])");
    EXPECT_EQ(std::get<LeaderBoard>(result).rank, 2);
    // Here the data is a text that itself contains JSON, so it has to be parsed a second time.
    answered(RequestCodes::GetFrndsProfile, R"("[{\"stars\": 3}]")");
    EXPECT_EQ(std::get<std::vector<UserProfile>>(result).at(0).stars, 3);
    answered(RequestCodes::GetSysGift, "25");
    EXPECT_EQ(std::get<int>(result), 25);

    // A tag that is not a text is stored as its compact JSON, "[1,2]", and tag6 does not reach the
    // database.
    answered(RequestCodes::GetConfigs, R"([{"type": 777, "tag1": [1, 2], "tag6": "dropped"}])");
    EXPECT_EQ(database().GetFeaturesConfig(777).value().tag1, "[1,2]");
    EXPECT_EQ(database().GetFeaturesConfig(777).value().tag6, "");
    answered(RequestCodes::SaveUserProfile, Json{{"userId", profile().userId}, {"stars", 9}}.dump());
    EXPECT_EQ(database().GetUserProfile().value().stars, 9);
    // Deletes the stored profile, so it comes after the case that saves one.
    answered(RequestCodes::RemoveMyData, "null");
    EXPECT_FALSE(database().GetUserProfile());
    EXPECT_EQ(prefs().getString("isDataRemoved"), "yes");
}

TEST_F(BackendClientTest, EveryFailureIsAnsweredOnceAndLoggedOnce) {
    const Owner listener;
    std::vector<std::string> errors;
    Log::instance().listen(listener, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const struct {
        const char* reply;
        const char* logged;
    } cases[] = {
        {"<html>", "Unable to DeserializeObject to ServerResponse Object:<html>"},
        {"[]", "Unable to DeserializeObject to ServerResponse Object:[]"},
        {R"({"status": 200, "data": []})", "Unable to DeserializeObject"},
        // The reply is sound, but what it carries is not.
        {R"({"status": 100, "data": 5})", "\n"},
    };
    for (const auto& c : cases) {
        reply = c.reply;
        // Cleared in each round, so that the count of one belongs to this reply alone.
        errors.clear();
        EXPECT_EQ(send(RequestCodes::GetLeaderBoard), -100) << c.reply;
        ASSERT_EQ(errors.size(), 1u) << c.reply;
        EXPECT_THAT(errors[0], testing::HasSubstr(c.logged));
    }

    // Nothing uploads, so a picture that is not there is only logged.
    received.clear();
    errors.clear();
    // The 0 means that the callback did not run, unlike the failures above, which are answered
    // with -100.
    EXPECT_EQ(send(RequestCodes::UploadImageToCloud, "UploadFile", folder / "missing.png"), 0);
    EXPECT_THAT(errors, testing::ElementsAre("Texture is Nullable File Path incorrect"));
    run("service network off");
    // The failure is answered without a request being sent; the server has received nothing.
    EXPECT_EQ(send(RequestCodes::Simple), -100);
    EXPECT_THAT(received, testing::IsEmpty());

    run("service network on");
    server.stop();
    // Now the network is on but nobody listens at the address, and the caller gets the same status
    // as when offline.
    EXPECT_EQ(send(RequestCodes::Simple), -100);
}

TEST_F(BackendClientTest, UploadsAPicture) {
    // A single pixel is enough: PNG loses nothing, so the picture decoded from the upload must
    // match it exactly.
    const Picture picture{1, 1, {10, 20, 30, 255}};
    files::write(folder / "shot.png", Pictures::instance().encodePng(picture));
    reply = R"({"status": 100, "data": "stored"})";

    // The last argument names the upload: shot.png on disk arrives as best.png.
    EXPECT_EQ(send(RequestCodes::UploadImageToCloud, "UploadFile", folder / "shot.png", "best"), 100);
    EXPECT_EQ(std::get<std::string>(result), "stored");
    const httplib::Request& request = received.at(0);
    // Pictures go to the content server's address, which has no /api/ in its path.
    EXPECT_EQ(request.path, "/uploadImage.php");
    EXPECT_EQ(request.get_file_value("userId").content, profile().userId);
    // The parts are sorted by name, so the one just before the upper bound is the last part called
    // "file". This holds only if there is such a part.
    const auto& file = std::prev(request.files.upper_bound("file"))->second;
    EXPECT_EQ(file.filename, "best.png");
    EXPECT_EQ(Pictures::instance().decode(file.content)->pixels, picture.pixels);
}

}  // namespace
}  // namespace solvary
