/*
 * Checks when the profile is written to the cloud, what the document holds, and what stops the
 * writing. Ordinary changes are stored on the device at once but sent at most once a day, while a
 * write with an end point such as LB goes out right away and starts the day anew. The stamp
 * lastUserProfileSyncDt in the preferences shows that a write was asked for. Time is moved on with
 * background and restart, so most tests settle in first to get the writes of a new install out of
 * the way.
 */
#include "foundation/database/DatabaseManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Sqlite.h"
#include "social/CloudGameTest.h"
#include "social/sync/ProfileDocument.h"
#include "social/sync/ProfileSync.h"

namespace solvary {
namespace {

// In seconds, the unit that background and restart take.
constexpr double hour = 3600;

class ProfileSyncTest : public CloudGameTest {
protected:
    /// Starts, and lets a new install's first writes pass.
    void settleIn() {
        startAtHome();
        wait(25);
    }
    void write(UserUpdateEndPoint endPoint) { ProfileSync::instance().saveUserProfile(profile(), endPoint); }
};

TEST_F(ProfileSyncTest, OrdinaryPlayWritesOnceADayCountedFromAnyWrite) {
    settleIn();
    EXPECT_EQ(ownDocument()["stars"], 100);

    earn(1);
    // Even when forced, this changes only the stored row; the cloud keeps 100 stars until
    // something else writes.
    ProfileSync::instance().updateUserProfile(profile(), true);
    background(23 * hour);
    EXPECT_EQ(database().GetUserProfile()->stars, 101);
    EXPECT_EQ(ownDocument()["stars"], 100) << "not even when forced";

    write(UserUpdateEndPoint::LB);
    EXPECT_EQ(ownDocument()["stars"], 101);

    earn(1);
    // 23 hours after the LB write but 46 after settling in. Had the day been counted from the
    // first write, 102 would already be there.
    background(23 * hour);
    EXPECT_EQ(ownDocument()["stars"], 101);
    // One second past the full day since the LB write.
    background(hour + 1);
    EXPECT_EQ(ownDocument()["stars"], 102);
}

TEST_F(ProfileSyncTest, TheDocumentDescribesThisDeviceAndKeepsItsSecrets) {
    settleIn();
    // The system and the version are set wrongly on purpose: the document must take both from the
    // device. The delete mark, in contrast, is passed on as it stands, and the token is left out.
    profile().fbAccessToken = "secret";
    profile().currentOS = "ios";
    profile().appVersion = 1;
    profile().delete_ = 4;
    write(UserUpdateEndPoint::LB);

    const Json written = ownDocument();
    EXPECT_EQ(written["currentOS"], "android");
    EXPECT_EQ(written["appVersion"], 253);
    EXPECT_EQ(written["delete"], 4);
    EXPECT_EQ(written["maxScore"], padded(0));
    for (const char* key : {"blocks", "totScore", "fbAccessToken"}) EXPECT_FALSE(written.contains(key)) << key;

    // The store keeps no nulls; what is sent carries an empty total as null, and never a total.
    const auto sent = [&] { return Json::parse(profile_document::write(profile())); };
    EXPECT_FALSE(sent().contains("totScore")) << "a new profile's total is \"0\"";
    profile().totScore.clear();
    EXPECT_TRUE(sent().contains("totScore") && sent()["totScore"].is_null());
}

TEST_F(ProfileSyncTest, WhenTheRowCannotBeStoredTheWriteIsAskedForAgainAndReported) {
    settleIn();
    // The trigger lives in the database file, so it also stops the game's own connection from
    // storing the profile.
    Sqlite(dataPath("db.sqlite"))
        .script("create trigger refuse before insert on UserProfile begin select raise(fail, 'disk full'); end");
    // Without the stamp the daily write is due, so its return shows that the write was asked for.
    prefs().deleteKey("lastUserProfileSyncDt");
    earn(5);

    EXPECT_FALSE(ProfileSync::instance().updateUserProfile(profile(), false));
    EXPECT_EQ(profile().stars, 105) << "the changed profile stays the current one";
    EXPECT_TRUE(prefs().hasKey("lastUserProfileSyncDt")) << "the daily write was asked for all the same";
    // Two reports are expected, one for trying again and one for giving up.
    EXPECT_THAT(reportNames("crash"), testing::IsSupersetOf({"updateUserProfile: saving again", "updateUserProfile"}));
}

TEST_F(ProfileSyncTest, NothingIsWrittenOrStampedBeforeTheServicesAreReady) {
    // Only started, not yet at home. A stamp set here would use up the day without anything having
    // been sent.
    start();
    write(UserUpdateEndPoint::LB);
    EXPECT_FALSE(prefs().hasKey("lastUserProfileSyncDt"));
}

TEST_F(ProfileSyncTest, ARemovedDocumentStaysRemovedButAFailedRemovalStopsNothing) {
    settleIn();
    int status = 0;
    const auto remove = [&] { ProfileSync::instance().removeMyData([&](int answer) { status = answer; }); };

    run("service cloud fail");
    remove();
    wait(0.1);
    // The removal failed, so the document is still there and later writes must go on reaching it.
    EXPECT_EQ(status, -100);
    run("service cloud ok");
    earn(1);
    write(UserUpdateEndPoint::LB);
    EXPECT_EQ(ownDocument()["stars"], 101);

    remove();
    // Sent before the removal has answered, and it must not bring the document back.
    write(UserUpdateEndPoint::LB);
    wait(0.1);
    EXPECT_EQ(status, 100);
    // Two days on, first across a restart and then in the running game, the daily write would be
    // due each time. It has to stay away.
    restart(48 * hour);
    background(48 * hour);
    EXPECT_TRUE(ownDocument().is_null());
}

TEST_F(ProfileSyncTest, TheLatestFeedbackIsKept) {
    settleIn();
    ProfileSync::instance().logUserReview("Dull", 1);
    // Both reviews go to the document with the player's id, so the second replaces the first.
    ProfileSync::instance().logUserReview("It grew on me", 4);

    // Keys are sorted in this type, so their order in the store does not matter. The time matches
    // only while no wait stands between the review and this line.
    const nlohmann::json expected{{"Review", "It grew on me"},
                                  {"stars", 4},
                                  {"dt", now().toString()},
                                  {"instVer", 253},
                                  {"appVer", 253},
                                  {"os", "android"},
                                  {"country", "United States"}};
    EXPECT_EQ(nlohmann::json(document("UserFeedback", profile().userId)), expected);
    EXPECT_THAT(reportNames("attribution"), testing::Contains("UserFeedback"));
}

TEST_F(ProfileSyncTest, ADeveloperIsKnownByAnyIdButNeverByAnEmptyOne) {
    options.settings = R"({"developer": {"ids": ["", "dev"]}})";
    startAtHome();
    EXPECT_FALSE(ProfileSync::instance().isDeveloper());

    // One id at a time is replaced and put back, so each of the three is shown to be enough by
    // itself.
    for (const auto id : {&UserProfile::emailId, &UserProfile::userId, &UserProfile::facebookId}) {
        const std::string before = std::exchange(profile().*id, "dev");
        EXPECT_TRUE(ProfileSync::instance().isDeveloper());
        profile().*id = before;
    }
}

}  // namespace
}  // namespace solvary
