/*
 * Runs the advert service against a local mediation whose fill, network and start can be set, and
 * checks loading, retries, expiry, eligibility and reporting. Most timing is simulated: a test
 * sets an outcome, lets seconds pass or sends the game to the background, then compares event
 * times, flags and recorded reports. Settings that are read at start have to be in place before
 * the game is started, and restarts are used to show what was saved.
 */
#include "foundation/database/DatabaseManager.h"
#include "foundation/events/EventBusManager.h"
#include "foundation/state/Globals.h"
#include "services/ServicesTest.h"
#include "services/adverts/ApplovinManager.h"
#include "shell/AppManager.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/ProfileWriter.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Outcome = LocalMediation::Outcome;

class AdvertsTest : public ServicesTest {
protected:
    static Adverts& adverts() { return Adverts::instance(); }

    // Waits past the roughly 120 seconds after install during which interstitials are refused,
    // then drops the reports made so far so that tests count only their own.
    void startWithInterstitialDue() {
        startAtHome();
        wait(125);
        forgetReports();
    }

    static std::vector<int> gaps(const std::vector<int>& times) {
        std::vector<int> between;
        // Starts at the second entry, so n times give n - 1 gaps, and an empty or single-entry
        // list gives none.
        for (std::size_t i = 1; i < times.size(); ++i) between.push_back(times[i] - times[i - 1]);
        return between;
    }

    /// The scheduler looks once a second, so a job may run that much late.
    static auto after(int seconds) { return testing::AllOf(testing::Ge(seconds), testing::Le(seconds + 1)); }
};

TEST_F(AdvertsTest, SmallDevicesLoadLaterAndLatestOnTheirFirstDay) {
    struct Case {
        int memoryMb, daysLater, banner, video, interstitial;
    };
    // 3999 and 4000 MB sit on either side of the small-device limit. The shift in days adds to
    // options.now, so the third case also runs on the later day.
    for (const Case c : {Case{3999, 0, 7, 21, 14}, Case{3999, 1, 3, 6, 14}, Case{4000, 0, 0, 1, 10}}) {
        options.device.memoryMb = c.memoryMb;
        options.now = options.now + TimeSpan::days(c.daysLater);
        start();
        std::map<AdFormat, int> loadedAt;
        for (const auto format : {AdFormat::Banner, AdFormat::Rewarded, AdFormat::Interstitial}) {
            // The format is copied because the loop variable is gone when events arrive. emplace
            // keeps the first time seen, so later events of the same format do not overwrite it.
            mediation().addListener(format, [&, format](AdEvent, const AdInfo&) {
                loadedAt.emplace(format, static_cast<int>((now() - options.now).totalSeconds()));
            });
        }
        // Outlasts the slowest expected load, 21 seconds plus one of scheduler delay.
        wait(24);
        quit();
        ASSERT_THAT(loadedAt, SizeIs(3));
        EXPECT_THAT(loadedAt[AdFormat::Banner], after(c.banner));
        EXPECT_THAT(loadedAt[AdFormat::Rewarded], after(c.video));
        EXPECT_THAT(loadedAt[AdFormat::Interstitial], after(c.interstitial));
    }
}

TEST_F(AdvertsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    startAtHome();
    mediation().outcomes[AdFormat::Interstitial] = Outcome::NoFill;
    // The pause grows to 80 seconds and stays there. The six gaps add up to 234 seconds, or 240
    // with the scheduler's delay, which leaves room for the first failure within the 260 watched.
    EXPECT_THAT(gaps(secondsOf("INT fail to load", 260)),
                ElementsAre(after(4), after(10), after(20), after(40), after(80), after(80)));

    mediation().outcomes[AdFormat::Interstitial] = Outcome::Plays;
    // The retry already scheduled may be up to 80 seconds away, hence the long limit.
    waitUntil([] { return adverts().doShowIntersialForGame("GameOver"); }, 90);
    adverts().showInterstitial("GameOver");
    wait(1);
    mediation().outcomes[AdFormat::Interstitial] = Outcome::NoFill;
    // A success resets the pauses. Fifteen seconds hold the first failure and the retry about 4
    // seconds later, but not the next one, which comes at least 10 seconds after that.
    EXPECT_THAT(gaps(secondsOf("INT fail to load", 15)), ElementsAre(after(4)));
}

// A failure moves straight on to the next floor, and the growing pause comes only after the last
// one. The third round finds its advert at the first floor, which is why showing it counts under
// _intHigh.
TEST_F(AdvertsTest, TheWaterfallTriesEveryFloorBeforeItWaits) {
    options.settings =
        R"({"adverts": {"units": {"interstitialHigh": "high", "interstitialMed": "med", "interstitialMain": "main"}}})";
    start();
    globals().isIntBidFloorActive = true;
    mediation().outcomes[AdFormat::Interstitial] = Outcome::NoFill;
    std::string tried;
    mediation().addListener(AdFormat::Interstitial,
                            [&](AdEvent, const AdInfo& info) { tried += info.adUnitIdentifier + ' '; });

    wait(13);
    EXPECT_EQ(tried, "high med main ");
    wait(10);
    EXPECT_EQ(tried, "high med main high med main ");
    mediation().outcomes[AdFormat::Interstitial] = Outcome::Plays;
    wait(6);
    ApplovinManager::instance().interstitials.showInterstitial("GameOver");
    EXPECT_EQ(prefs().getInt("_intHigh"), 1);
}

TEST_F(AdvertsTest, AVideoExpiresByItsNetworkAndIsReplaced) {
    for (const auto& [network, minutes] : {std::pair{"Google AdMob", 60}, {"Another", 240}}) {
        start();
        // Set before the home screen starts, so that the first video loaded already carries this
        // network's name.
        mediation().networkName = network;
        startAtHome();
        wait(3);
        // Long absences would otherwise bring an interstitial on return, which would cover the
        // game during the checks.
        mediation().outcomes[AdFormat::Interstitial] = Outcome::NoFill;
        const Owner listener;
        int expiries = 0;
        EventBusManager::subscribe(EvtType::VideoAdExpired, listener, [&] { ++expiries; });

        // Returns shortly before the limit: for 60 minutes that is 3588 seconds away. Two more
        // seconds leave the video valid, the next twelve carry it past its age, and the last
        // twenty give the replacement time to load.
        background(minutes * 60 - 12);
        wait(2);
        EXPECT_TRUE(adverts().isRewardedVideoAvailable()) << network;
        wait(12);
        EXPECT_FALSE(adverts().isRewardedVideoAvailable()) << network;
        wait(20);
        EXPECT_GT(expiries, 0) << network;
        EXPECT_TRUE(adverts().isRewardedVideoAvailable()) << network;
        quit();
    }
}

// Videos that play report 300 first and then their ending, 100 if paid and 400 if skipped, while
// those that cannot play report -100 alone. Only the paid one raises rvShow, although RV_Shop is
// sent for three of the four.
TEST_F(AdvertsTest, AVideoReportsEachStatusOnceAndCountsOnlyWhenItPays) {
    startAtHome();
    for (const auto& [mode, expected] : std::initializer_list<std::pair<std::string, std::vector<int>>>{
             {"skip", {300, 400}}, {"fail", {-100}}, {"none", {-100}}, {"reward", {300, 100}}}) {
        run("service video " + mode);
        wait(6);
        std::vector<int> statuses;
        adverts().showRewardBaseAd([&](int status) { statuses.push_back(status); }, "Shop");
        wait(6);
        EXPECT_EQ(statuses, expected) << mode;
    }
    EXPECT_EQ(globals().userSession.rvShow, 1);
    EXPECT_THAT(sent("analytics", "RV"), SizeIs(1));
    EXPECT_THAT(sent("attribution", "RV_Shop"), SizeIs(3));
    ASSERT_THAT(sent("attribution", "AdReview"), SizeIs(1));
    EXPECT_EQ(sent("attribution", "AdReview")[0]["status"], "Failed");
}

TEST_F(AdvertsTest, APayingPlayerIsOfferedVideosOnlyAfterAGap) {
    startAtHome();
    wait(3);
    auto row = *database().GetFeaturesConfig(FeaturesTypes::REWARDED_ADS);
    row.tag3 = "30";
    database().SaveFeaturesConfig(row);
    prefs().setDate("lastTimeRVShown", now());
    // The gap has just begun, yet the video is offered, because the player does not count as
    // paying until the next step. After that, exactly 30 seconds is still too soon and 31 is
    // enough.
    EXPECT_TRUE(adverts().isRewardedVideoAvailable());

    globals().userProfile.isIAPUser = 100;
    wait(30);
    EXPECT_FALSE(adverts().isRewardedVideoAvailable());
    wait(1);
    EXPECT_TRUE(adverts().isRewardedVideoAvailable());
}

// An absence of 170 seconds brings nothing, and one of 190 passes the 180-second limit. The advert
// shown on return restarts the interval for GameOver too, so that placement, allowed a moment
// earlier, is now refused.
TEST_F(AdvertsTest, AnInterstitialCoversTheGameOnReturnAndHoldsTheNextOneBack) {
    startWithInterstitialDue();
    background(170);
    wait(1);
    EXPECT_FALSE(shows("PLACEHOLDER ADVERT"));
    EXPECT_TRUE(adverts().doShowIntersialForGame("GameOver"));

    background(190);
    wait(1);
    EXPECT_THAT(buttons(), ElementsAre("closeAdvert"));
    wait(7);
    EXPECT_TRUE(canTap("OnBtnPlayClick"));
    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_FALSE(adverts().doShowIntersialForGame("GameOver"));
    EXPECT_THAT(sent("attribution", "INT_BG"), SizeIs(1));
    EXPECT_THAT(sent("analytics", "INT"), SizeIs(1));
}

TEST_F(AdvertsTest, AnAdFreePlayerSeesNeitherBannerNorInterstitial) {
    startAtHome();
    EXPECT_TRUE(shows("Placeholder advert"));
    globals().userProfile.isAddFree = 100;
    // The flag is written to the saved profile because the game is quit and started again, and the
    // new run has to find it there.
    ProfileWriter::instance().updateUserProfile(globals().userProfile, false);
    quit();

    // Enough time has passed for an interstitial, so the refusal below comes from the flag and not
    // from pacing.
    startWithInterstitialDue();
    EXPECT_FALSE(shows("Placeholder advert"));
    EXPECT_FALSE(adverts().doShowIntersialForGame("GameOver"));
}

// The next start reports an advert left open when the process ended early. After 2 seconds of
// running and 100 away, timeDiff is 102; after 70 seconds of running there is nothing to report.
TEST_F(AdvertsTest, AnAdvertThatTheProcessDidNotOutliveByAMinuteIsReported) {
    for (const auto& [secondsLived, reportCount] : {std::pair{2, 1}, {70, 0}}) {
        startWithInterstitialDue();
        adverts().showInterstitial("GameOver");
        wait(secondsLived);
        restart(100);
        const auto reviews = sent("attribution", "AdReview");
        ASSERT_THAT(reviews, SizeIs(reportCount));
        if (reviews.empty()) continue;
        EXPECT_EQ(reviews[0]["status"], "NotClosed");
        EXPECT_EQ(reviews[0]["adFormat"], "INTER");
        EXPECT_EQ(reviews[0]["timeDiff"], "102");
    }
}

// A second start-up is forced while the mediation is still initializing. If both registered for
// revenue, the one video would send two impressions and the saved total would be 0.02 instead of
// 0.01.
TEST_F(AdvertsTest, RevenueCountsOnceWhenAStartUpOverlapsTheMediationsStart) {
    start();
    waitUntil([] { return globals().isAmazonInit; });
    ASSERT_FALSE(mediation().isInitialized());
    // Keeps the banner from earning anything, so the video is the only source of revenue.
    mediation().outcomes[AdFormat::Banner] = Outcome::NoFill;
    AppManager::instance().appStartUp([](int) {});
    startAtHome();

    tap("onBtnVideoAdClick");
    wait(8);
    ASSERT_THAT(sent("analytics", "ad_impression"), SizeIs(1));
    EXPECT_EQ(sent("analytics", "ad_impression")[0]["value"], 0.01);
    EXPECT_THAT(sent("attribution", "ad_revenue"), SizeIs(1));
    EXPECT_EQ(database().GetUserProfile()->adRev, "0.01");
}

TEST_F(AdvertsTest, AdvertsAreSilentWhenSoundsAreOff) {
    for (const int soundsOn : {1, 0}) {
        startAtHome();
        prefs().setInt("sounds", soundsOn);
        // The sound setting takes effect through a restart, and the reports are cleared afterwards
        // so that sounds made at start-up are not mistaken for the advert's.
        restart();
        wait(3);
        forgetReports();
        adverts().showRewardBaseAd([](int) {}, "Shop");
        wait(4);
        EXPECT_EQ(reports("sound").empty(), soundsOn == 0);
        quit();
    }
}

TEST_F(AdvertsTest, ConsentReachesTheServiceInTheFormOfThePlayersLaw) {
    startAtHome();
    globals().userProfile.adConsent = 0;
    ApplovinManager::instance().updateApplovinConsent();
    EXPECT_EQ(mediation().hasUserConsent, true);
    // Has to be checked before the CCPA part, while nothing has yet set this value.
    EXPECT_EQ(mediation().doNotSell, std::nullopt);

    prefs().setInt("CCPA", 100);
    globals().userProfile.adConsent = -100;
    ApplovinManager::instance().updateApplovinConsent();
    EXPECT_EQ(mediation().doNotSell, true);
}

// With the bidder failing, the banner still loads once at home and once more when rebuilt, giving
// a count of 2. Only one may remain on screen, so the rebuild must replace the old banner.
TEST_F(AdvertsTest, TheBannerSurvivesAFailedBidAndCountsOncePerLoad) {
    start();
    standIns().bidder.failing = true;
    startAtHome();
    ApplovinManager::instance().banner.reInitBannerAd();
    wait(1);
    EXPECT_EQ(std::ranges::count(texts(), "Placeholder advert"), 1);
    EXPECT_EQ(globals().userSession.bnrShow, 2);
}

}  // namespace
}  // namespace solvary
