/*
 * Checks what reaches the analytics, attribution and crash journals, and how remote values arrive,
 * while the services are late, offline or failing. Calls go in through the analytics, remote
 * config, A/B test and install source classes, and the results are read back from the journals,
 * the preferences, the global state and the stored profile. Most cases need the suite to be ready
 * first, so they wait some seconds after the start. Tests that count reports forget the earlier
 * ones first or pick them by name.
 */
#include <filesystem>

#include "foundation/database/DatabaseManager.h"
#include "foundation/ports/CrashLog.h"
#include "foundation/state/Globals.h"
#include "platform/Files.h"
#include "services/ServicesTest.h"
#include "services/reporting/AnalyticsGateway.h"
#include "services/reporting/AppsFlyerInit.h"
#include "services/suite/ABTestManager.h"
#include "services/suite/CrashlyticsInit.h"
#include "services/suite/FirebaseManager.h"
#include "services/suite/RemoteConfigCache.h"
#include "shell/AppManager.h"
#include "shell/ports/Analytics.h"
#include "social/signin/AccountLinking.h"

namespace solvary {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ReportingTest : public ServicesTest {
protected:
    static Analytics& analytics() { return Analytics::instance(); }

    /// Notes the message of the answer.
    void askForRemoteValues(const std::string& requester = "first") {
        // The callback holds this fixture and may run during a later wait or within the call
        // itself. Answers are therefore kept in the order of arrival, not of asking.
        RemoteConfigCache::instance().GetRemoteConfig(
            requester, [this](auto, auto, const std::string& message) { answers.push_back(message); });
    }

    std::vector<std::string> answers;
};

// The flag sends "First" to attribution too, which takes it at once, while analytics gets both
// events only when the suite is ready. The early failure keeps the time at which it happened,
// although its line is read 8 seconds later.
TEST_F(ReportingTest, EventsAndLinesWaitForTheSuiteAndExceptionsDoNot) {
    options.now = DateTime::of({2026, 3, 2, 12, 5, 9});
    start();
    analytics().logAnalyticsEvents("First", true);
    analytics().logAnalyticsEvents("Second", false);
    reportFailure("early", std::runtime_error("lost"));
    EXPECT_THAT(reportNames("attribution"), ElementsAre("First"));
    EXPECT_THAT(reports("analytics"), IsEmpty());

    wait(8);
    auto events = reportNames("analytics");
    // These two come from other parts of the start and would disturb the exact order checked next.
    std::erase_if(events, [](const auto& name) { return name == "user_property" || name == "ad_impression"; });
    EXPECT_THAT(events, ElementsAre("First", "Second", "AppStart"));
    EXPECT_THAT(reportNames("crash"), Contains("3/2/2026 12:05:09 PM early"));
    EXPECT_THAT(reportNames("crash"), Not(Contains("lost")));
}

// In the first round the start is left to itself; in the second the suite is unavailable at first
// and Init is called by hand. AppStart must be sent once either way, and the name of the memory
// property, RAM or NoPush, tells which path ran.
TEST_F(ReportingTest, EitherPathMakesTheSuiteReadyAndAnswersAWaitingRequest) {
    options.device.memoryMb = 3000;
    for (const bool crashReporterFirst : {true, false}) {
        start();
        answers.clear();
        askForRemoteValues();
        if (!crashReporterFirst) {
            // Has to be set before the first wait, or the ordinary start would make the suite
            // ready and the second path would never be tried.
            standIns().suite.status = ServiceSuite::Status::Unavailable;
            wait(1);
            EXPECT_EQ(FirebaseManager::firestore(), nullptr);
            EXPECT_THAT(answers, IsEmpty());
            standIns().suite.status = ServiceSuite::Status::Available;
            FirebaseManager::instance().Init();
        }
        wait(8);

        EXPECT_NE(FirebaseManager::firestore(), nullptr);
        // The feedback's handle comes from the crash reporter's path only.
        EXPECT_EQ(AppManager::instance().firestore != nullptr, crashReporterFirst);
        EXPECT_THAT(answers, ElementsAre("Successfully Recived Data"));
        EXPECT_THAT(sent("analytics", "AppStart"), SizeIs(1));
        const Json property = crashReporterFirst ? Json{{"RAM", "Under 3"}} : Json{{"NoPush", "under 3"}};
        EXPECT_THAT(sent("analytics", "user_property"), Contains(property));
        quit();
    }
}

// Three requests from two requesters give two answers, so a repeated requester is answered once. A
// broken file and a missing network fail with different texts, and each failure lets the next
// request fetch again. After the success the last answer comes without a wait. The texts are
// compared letter by letter, odd spelling included.
TEST_F(ReportingTest, RequestsShareAFetchWhichIsRepeatedOnlyAfterAFailure) {
    start();
    files::write(dataPath("remote_config.json"), "not json");
    startAtHome();
    for (const char* requester : {"first", "second", "first"}) askForRemoteValues(requester);
    wait(1);
    files::write(dataPath("remote_config.json"), "{}");
    run("service network off");
    askForRemoteValues();
    wait(1);
    run("service network on");
    askForRemoteValues();
    wait(1);
    askForRemoteValues();
    EXPECT_THAT(answers, ElementsAre("Failed t Fetch Data", "Failed t Fetch Data", "Failed to Fetch Data",
                                     "Successfully Recived Data", "Data Already Recived"));
}

// The two absences of an hour bring no new price and no fetch; the one of 11 hours brings the
// fetch, but that start still charges the usual price. Only the start after it charges 333.
TEST_F(ReportingTest, ARaisedPriceIsChargedFromTheStartAfterTheNextFetch) {
    constexpr double hour = 3600;
    startAtHome();
    holdHousePopupsBack();
    const int usual = globals().gameEconmy.costPUHammer;
    files::write(dataPath("remote_config.json"),
                 R"({"Android_FeatureConfig_Live": [{"type": 2500, "status": 100, "tag1": 333}]})");

    // The third start fetches the row, and the fourth is the first to read it.
    for (const auto& [secondsAway, price] : {std::pair{hour, usual}, {hour, usual}, {11 * hour, usual}, {hour, 333}}) {
        restart(secondsAway);
        playFrom(gameWith({{0, 1}, {43, 7}}, 1));
        tap("onBtnPowerUpDestroy");
        wait(1);
        tapTile(0);
        wait(3);
        // This is the price of one round and not a running sum, so each round has to begin with
        // startDiamonds again.
        EXPECT_EQ(startDiamonds - database().GetUserProfile()->stars, price);
    }
}

// Both journals fail on every write, yet the new best block is still kept and the stored ad review
// is not dropped. The failures end up as lines in the crash log.
TEST_F(ReportingTest, ABrokenServiceCostsNoProgressAndLeavesNobodyWaiting) {
    start();
    standIns().analytics.journal.failing = standIns().attribution.journal.failing = true;
    mediation().outcomes[AdFormat::Banner] = LocalMediation::Outcome::NoFill;
    prefs().setString("adReviewKey", "{}");
    prefs().setDate("adReviewDtKey", now());
    wait(8);
    analytics().NewBlockUnlocked(12);
    EXPECT_EQ(globals().userProfile.maxExp, 12);
    EXPECT_TRUE(prefs().hasKey("adReviewKey"));
    for (const char* line : {"setUserInfo in firebase", "NewBlockUnlocked"})
        EXPECT_THAT(reportNames("crash"), Contains(line));

    std::vector<int> statuses;
    // The answer is expected with no wait in between: exactly one, with -100, so a caller is not
    // left hanging.
    AccountLinking::instance().linkAppleAccount([&](int status) { statuses.push_back(status); });
    analytics().logAnalyticsEvents("Lost", false);
    EXPECT_THAT(statuses, ElementsAre(-100));
}

TEST_F(ReportingTest, TheHomeShopIsReportedToBothServices) {
    startAtHome();
    wait(3);
    tap("onBtnShopIconClick");
    for (const char* service : {"analytics", "attribution"}) EXPECT_THAT(sent(service, "Home_Shop_Click"), SizeIs(1));
}

// From 10 to 12, both 11 and 12 are reported. From 26 to 30 only 30 is, and 27 to 29 are left out.
// Reaching 21 sends the attribution level but no analytics event. Falling short of the best, 9
// against 12, sends nothing, though the current block still becomes 9.
TEST_F(ReportingTest, OnlyABestEverBlockIsReportedWithAnyThatItSkipped) {
    struct Case {
        int best, reached;
        std::vector<std::string> events, levels;
    };
    startAtHome();
    wait(3);
    for (const Case& c : {Case{10, 12, {"Block_Open_11", "Block_Open_12"}, {"11", "12"}}, Case{20, 21, {}, {"21"}},
                          Case{26, 30, {"Block_Open_30"}, {"30"}}, Case{12, 9, {}, {}}}) {
        globals().userProfile.maxExp = c.best;
        forgetReports();
        analytics().NewBlockUnlocked(c.reached);

        std::vector<std::string> levels;
        for (const Json& values : sent("attribution", "af_level_achieved")) levels.push_back(values["af_level"]);
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(reportNames("analytics"), c.events);
        EXPECT_EQ(globals().userProfile.exp, c.reached);
        EXPECT_EQ(globals().userProfile.maxExp, std::max(c.best, c.reached));
    }
    // The levels reported over all cases are 11, 12, 21 and 30, and the stored count comes to the
    // same four.
    EXPECT_EQ(prefs().getInt("noOfBlocksOpen"), 4);
}

// Each stretch loses its fraction before it is added: 10 + 5 gives 15, where 10.9 + 5.9 would give
// 16. The first report uses the time up, so the reset that follows carries 0.
TEST_F(ReportingTest, AGamesEndCarriesThePlayTimeSinceTheLast) {
    startAtHome();
    analytics().savePlayTime(10.9);
    analytics().savePlayTime(5.9);
    analytics().GameOver(15, false);
    analytics().GameOver(0, true);
    const Json over = sent("attribution", "Game_Over").at(0);
    EXPECT_EQ(over["PlayTime"], "15");
    EXPECT_EQ(over["cih"], "100");
    EXPECT_EQ(sent("attribution", "Game_Reset").at(0)["PlayTime"], "0");
}

// The totals run on from case to case. Thirteen hours stay within the same day and two more cross
// midnight, so this holds only for a clock that starts in the morning, between about nine and
// eleven.
TEST_F(ReportingTest, AnOpeningIsReportedOnceACalendarDay) {
    startAtHome();
    for (const auto& [hoursAway, total] : {std::pair{0, 1}, {13, 1}, {2, 2}}) {
        // The extra second makes even the case of 0 hours a real absence.
        background(hoursAway * 3600 + 1);
        EXPECT_THAT(sent("attribution", "AppOpen"), SizeIs(total)) << hoursAway;
    }
}

// The payloads build on each other, so their order matters. A paid one without a campaign or site
// keeps the earlier values, one without a status or with broken JSON changes nothing, and an
// organic one clears the campaign and the site.
TEST_F(ReportingTest, TheInstallsSourceIsKeptInTheProfile) {
    startAtHome();
    for (const auto& [payload, source] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"af_status": "Paid", "media_source": "net", "campaign": "spring", "af_siteid": 7})", "net/spring/7"},
             {R"({"af_status": "Paid", "media_source": "other"})", "other/spring/7"},
             {R"({"media_source": "no status"})", "other/spring/7"},
             {"[broken", "other/spring/7"},
             {R"({"af_status": "Organic", "campaign": "ignored"})", "Organic//"}}) {
        AppsFlyerInit::instance().onConversionDataSuccess(payload);
        const auto stored = *database().GetUserProfile();
        EXPECT_EQ(stored.network + '/' + stored.campaign + '/' + stored.siteId, source) << payload;
    }
}

// A thousand lines of over 1000 bytes exceed a megabyte, so the older part has to move to the ".1"
// file; file_size throws if that file is absent. The spare 2000 bytes allow for a line that runs
// past the limit. The byte \xFF is not valid UTF-8 and must not keep the last line from being
// written.
TEST_F(ReportingTest, AJournalStaysBoundedAndEndsWithItsNewestLine) {
    start();
    ReportJournal journal("test");
    for (std::int64_t i = 0; i < 1000; ++i) journal.write(std::string(1000, 'x'), {{"i", i}});
    journal.write("not UTF-8: \xFF", {{"i", "last"}});

    const std::string path = dataPath("reports/test.jsonl");
    EXPECT_LT(std::filesystem::file_size(path) + std::filesystem::file_size(path + ".1"),
              2u * ReportJournal::maxBytes + 2000);
    EXPECT_THAT(*files::read(path), testing::EndsWith("{\"i\":\"last\"}}\n"));
}

TEST_F(ReportingTest, OnlyTheFirstThirdAndSeventhDayAreReportedAndEachOnce) {
    startAtHome();
    wait(3);
    forgetReports();
    for (const int day : {0, 1, 1, 2, 3, 7, 8}) {
        prefs().setDate("installDt", now() - TimeSpan::days(day));
        // The cast is unchecked, so it holds only while the Analytics in use is an
        // AnalyticsGateway. Day 1 comes twice in the list and is reported once.
        static_cast<AnalyticsGateway&>(analytics()).HandleAppOpenDay();
    }
    EXPECT_THAT(reportNames("analytics"), ElementsAre("AppOpenDay1", "AppOpenDay3", "AppOpenDay7"));
}

TEST_F(ReportingTest, ATestGetsItsGroupAndOnlyNewPlayersJoinIt) {
    start();
    files::write(dataPath("remote_config.json"), R"({"Android_PreDoubleUpTest": "B"})");
    startAtHome();
    auto& tests = ABTestManager::instance();
    // The entry has to be listed before the request, because the group that was fetched is written
    // into it.
    tests.firebaseABTests = {{.testName = RemoteConfigKeys::PreDoubleUpTest_Android, .testType = ""}};
    tests.getABTestRemoteConfig(RemoteConfigKeys::PreDoubleUpTest_Android);
    waitUntil([] { return globals().isABSetupCompleted && globals().remoteConfigFetchDone; });
    EXPECT_EQ(tests.firebaseABTests[0].testType, "B");

    tests.setAbTestInUserProfile("Test", "B");
    // Makes the player look like one who installed an earlier version. Such a player is not moved
    // to "C", and the group "Test_B" stays.
    --globals().userProfile.installVersion;
    tests.setAbTestInUserProfile("Test", "C");
    EXPECT_EQ(globals().userProfile.abTestId, "Test_B");
}

TEST_F(ReportingTest, TheBareStartMakesTheSuiteReadyWithoutReportingIt) {
    start();
    // Keeps the ordinary start from making the suite ready during the first second, so that the
    // call to init below is what does it.
    standIns().suite.status = ServiceSuite::Status::Unavailable;
    wait(1);
    standIns().suite.status = ServiceSuite::Status::Available;
    CrashlyticsInit::instance().init();
    wait(1);
    EXPECT_TRUE(globals().isFirebaseInit);
    EXPECT_NE(AppManager::instance().firestore, nullptr);
    EXPECT_THAT(sent("analytics", "AppStart"), IsEmpty());
}

}  // namespace
}  // namespace solvary
