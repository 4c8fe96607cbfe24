/*
 * Checks what a start makes of what it finds: no profile, no network, remote rows, damaged files
 * or unreadable dates. Tests lay out options and files in the game's folder or change stored
 * values, then let time pass through restart, through quit and start, or through background, which
 * begins a new session without a new start. Results are read from memory, the preferences and the
 * database, because a value can be right in one and stale in another.
 */
#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Sqlite.h"
#include "shell/AppManager.h"
#include "shell/Economy.h"
#include "shell/PopupRules.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace solvary {
namespace {

class StartUpTest : public GameTest {
protected:
    static UserProfile& profile() { return globals().userProfile; }

    void publishFeatureRows(const std::string& rows) {
        // The rows travel as a text inside the JSON document, so their quotes are escaped here and
        // the game has to parse twice. Nothing changes until the game fetches them.
        files::write(folder / "data/remote_config.json", Json{{"Android_FeatureConfig_Live", rows}}.dump());
    }
};

TEST_F(StartUpTest, FirstStartWaitsForTheCountryAndLaterOnesDoNot) {
    options.device.localeCountry = "FR";
    start();
    wait(1);
    EXPECT_EQ(scene(), "Splash");
    wait(2);
    EXPECT_EQ(scene(), "Home");
    EXPECT_EQ(profile().country, "France");
    EXPECT_EQ(profile().stars, 100);
    // Scores are kept as digits of fixed width, which makes the order of the texts the order of
    // the numbers.
    EXPECT_EQ(profile().maxScore, std::string(128, '0'));
    EXPECT_TRUE(uiGlobals().isBlockNewUI);

    const auto userId = profile().userId;
    wait(15);
    EXPECT_EQ(run("doc get UserProfile " + userId)["value"]["stars"], 100);

    quit();
    start();
    // Far less than the first start needed, because the country is already in the profile; the
    // same user id shows that the profile was loaded and not made anew.
    wait(0.05);
    EXPECT_EQ(scene(), "Home");
    EXPECT_EQ(profile().userId, userId);
}

TEST_F(StartUpTest, OfflineTheSplashGivesUpAndALaterSessionFindsTheCountry) {
    start();
    // The splash keeps waiting for an answer that cannot come: it is still there after 4.3 seconds
    // and gone after 4.9.
    run("service network off");
    wait(4.3);
    EXPECT_EQ(scene(), "Splash");
    wait(0.6);
    EXPECT_EQ(scene(), "Home");
    EXPECT_EQ(profile().country, "UnKnown");

    run("service network on");
    // Coming back from the background begins a session, and that asks for the country again. The
    // check reads the database, so the answer was stored and not just held in memory.
    background(1);
    wait(0.1);
    EXPECT_EQ(database().GetUserProfile()->country, "United States");
}

TEST_F(StartUpTest, OnlyASoundCountryAnswerIsStored) {
    const std::vector<std::string> answers{"<html>",
                                           "[]",
                                           R"({"status":"fail"})",
                                           R"({"country":7})",
                                           R"({"country":""})",
                                           R"({"country":"United States","regionName":"Colorado"})"};
    // Atomic because the server's handler runs on another thread than the test.
    std::atomic<std::size_t> asked = 0;
    LoopbackServer server;
    server.Get("/json/", [&](const httplib::Request& request, httplib::Response& response) {
        // The key contains an ampersand, so it arrives whole only if the client escapes it in the
        // address.
        EXPECT_EQ(request.get_param_value("key"), "a&b");
        response.set_content(answers.at(asked++), "application/json");
    });
    options.settings = Json{{"geolocation", {{"url", server.start()}, {"key", "a&b"}}}}.dump();

    startAtHome();
    // The start has used up answer 0, so round i checks the effect of answer i - 1 and then
    // fetches answer i. After the loop the last one, the only sound answer, has been taken.
    for (std::size_t i = 1; i < answers.size(); ++i) {
        EXPECT_EQ(profile().country, "UnKnown") << answers[i - 1];
        EXPECT_FALSE(prefs().hasKey("CCPA"));
        background(1);
        wait(0.1);
    }
    EXPECT_EQ(profile().country, "United States");
    EXPECT_EQ(prefs().getInt("CCPA"), 100);
}

TEST_F(StartUpTest, RemoteRowsAreFetchedTwiceADayAndApplyAtTheNextStart) {
    publishFeatureRows(R"([{"type":3000,"status":1,"tag1":3,"tag2":4,"tag3":5,"tag4":3,"tag5":19},
                           {"type":2500,"status":1,"tag1":80,"actDt":"2026-03-02T12:00:00"}])");
    startAtHome();
    wait(1);
    // The rows have been fetched by now, but this run still works with the built-in cost of 50.
    EXPECT_EQ(globals().gameEconmy.costPUHammer, 50);
    EXPECT_FALSE(AppManager::instance().isFeatureAvailable(FeaturesTypes::PowerUpCosts));

    publishFeatureRows(R"([{"type":2500,"status":1,"tag1":95}])");
    // After 11 hours no new fetch is due, so the 80 from the first run applies and the 95 is not
    // seen yet. The next restart makes it 13 hours, and 95 is stored.
    restart(11 * 3600);
    EXPECT_TRUE(AppManager::instance().isFeatureAvailable(FeaturesTypes::PowerUpCosts));
    EXPECT_EQ(globals().gameEconmy.costPUHammer, 80);
    const auto& state = globals();
    EXPECT_TRUE(state.isLockTileActive);
    // Not each number is taken over from the row: 4 and 5 are its tag2 and tag3, while the row has
    // no 0, 7 or 30 among its tags.
    EXPECT_THAT((std::vector{state.activeLockTilesTypes, state.maxNoOfLockedTileOnBoard, state.lockTileFrequency,
                             state.minFreeTilesOnBoard, state.lockTileCost}),
                testing::ElementsAre(0, 4, 5, 7, 30));
    EXPECT_EQ(database().GetFeaturesConfig(FeaturesTypes::PowerUpCosts)->tag1, "80");

    restart(2 * 3600);
    wait(1);
    EXPECT_EQ(database().GetFeaturesConfig(FeaturesTypes::PowerUpCosts)->tag1, "95");
}

TEST_F(StartUpTest, AMalformedRemoteListKeepsTheRowsBeforeTheFault) {
    startAtHome();
    const auto before = globals().fc;
    std::string tooMany = "[";
    // Runs from 0 to 1000, so it makes 1001 rows. The comma after the last one is then replaced by
    // the closing bracket.
    for (int row = 0; row <= 1000; ++row) tooMany += R"({"type":2500,"tag1":80},)";
    tooMany.back() = ']';
    // These lists are refused whole. c_str() is needed because a braced list in a loop must have
    // elements of a single type.
    for (const std::string rows : {"{}", "[{", R"({"type":2500,"tag1":80})", tooMany.c_str()}) {
        publishFeatureRows(rows);
        // Thirteen hours make a new fetch due; after a shorter time the published rows would not
        // be looked at.
        restart(13 * 3600);
        wait(1);
        EXPECT_EQ(globals().fc, before) << rows.substr(0, 40);
    }
    // A bad row ends the reading: the row before it is kept, and the one after it, though sound
    // and of the same type, is not. The values 80 and 81 differ, so the second round cannot pass
    // on what the first one left.
    for (const auto& [rows, kept] :
         {std::pair{R"([{"type":2500,"tag1":80}, {"type":"x"}, {"type":2500,"tag1":95}])", "80"},
          std::pair{R"([{"type":2500,"tag1":81}, 5, {"type":2500,"tag1":96}])", "81"}}) {
        publishFeatureRows(rows);
        restart(13 * 3600);
        wait(1);
        EXPECT_EQ(database().GetFeaturesConfig(FeaturesTypes::PowerUpCosts)->tag1, kept) << rows;
    }
    // The failure reaches whoever called with the answer.
    EXPECT_THAT(takeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(StartUpTest, AStoredProfileIsMendedAndItsTestGroupApplied) {
    startAtHome();
    profile().maxScore = "1234";
    profile().score = "lots";
    profile().abTest = "ABTest_android_v240";
    profile().abTestId = "ABTest_android_v240_B";
    database().SaveUserProfile(profile());
    prefs().setInt("installVersion", 248);

    restart();
    // Mending pads to 128 digits: 124 zeros and the four of "1234". A text that is no number
    // becomes zero.
    EXPECT_EQ(profile().maxScore, std::string(124, '0') + "1234");
    EXPECT_EQ(profile().score, std::string(128, '0'));
    EXPECT_EQ(std::pair(globals().boardSize_Cols, globals().boardSize_Rows), std::pair(13, 9));
    EXPECT_FALSE(uiGlobals().isBlockNewUI);
}

TEST_F(StartUpTest, DamagedPreferencesAreMovedAsideAndCostNotTheGameButTheInstallData) {
    startAtHome();
    Economy::instance().generateSaveGame(12);
    // An old version in the profile, so that the later check can tell whether the install data was
    // really written anew.
    profile().installVersion = 240;
    database().SaveUserProfile(profile());
    // A copy, because profile() refers to the live object that the next start fills again.
    const UserProfile before = profile();
    wait(5);
    quit();
    const std::string path = folder / "data/preferences.sqlite";
    files::write(path, "no database");

    startAtHome();
    EXPECT_EQ(files::read(path + ".damaged"), "no database");
    // Installed anew, now, with this version; but the game in progress is not replaced by the tutorial's.
    EXPECT_NE(profile().installDt, before.installDt);
    EXPECT_EQ(profile().installVersion, globals().AppVersionNumeric);
    EXPECT_FALSE(Economy::instance().isOldEconmyUser());
    tap("OnBtnPlayClick");
    wait(2);
    // The first tile is the 12 of the game made above, so that game was continued.
    EXPECT_EQ(state()["board"][0], 12);
}

TEST_F(StartUpTest, ANewSessionReadsTheStoredProfileAgainUnlessItsLastWriteFailed) {
    startAtHome();
    const int storedStars = profile().stars;
    profile().stars = 7;  // Every change is stored at once; one that is not is the caller's own loss.
    globals().userSession.intShow = 3;
    background(60);
    EXPECT_EQ(profile().stars, storedStars);
    EXPECT_EQ(globals().userSession.intShow, 0);
    EXPECT_TRUE(globals().IsAppInFG);

    Sqlite db(folder / "data/db.sqlite");
    // Refuses each new profile row from a second connection, as a full disk would.
    db.script("create trigger refuse before insert on UserProfile begin select raise(fail, 'disk full'); end");
    Economy::instance().giveCurrency(5);
    // Reading the stored profile here would bring back the old stars, so after a failed write the
    // one in memory is kept.
    background(60);
    EXPECT_EQ(profile().stars, storedStars + 5) << "the diamonds that the disk could not take are not lost";
    db.script("drop trigger refuse");
    Economy::instance().giveCurrency(1);
    // Writing the profile stores it whole, so the 5 that failed earlier go in with this 1, which
    // makes 6.
    EXPECT_EQ(database().GetUserProfile()->stars, storedStars + 6);
}

TEST_F(StartUpTest, StoredDatesThatDoNotReadAreWrittenAnewAtTheNextStart) {
    startAtHome();
    const char* keys[] = {"lastPushPopUpDt", "SHARE_DT",  "lastTimeRVShown", "lastPopUpDt",
                          "installDt",       "lastINTDt", "lastFCFetchDt"};
    for (const char* key : keys) prefs().setString(key, "yesterday");
    // Without a type getPopUp would not read the date at all, and the last check would prove
    // nothing.
    prefs().setString("lastPopUpType", PopUpType::SHARE);

    restart(13 * 3600);
    for (const char* key : keys) EXPECT_TRUE(prefs().getDate(key)) << key;
    EXPECT_FALSE(PopupRules::instance().getPopUp().doShow);
    // getPopUp reports a date it cannot read, so the missing report shows that the start had
    // already replaced it.
    EXPECT_THAT(reportNames("crash"), testing::Not(testing::Contains("getPopUp")));
}

}  // namespace
}  // namespace solvary
