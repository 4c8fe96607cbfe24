/*
 * Checks when an interstitial may appear and how advert income adds up, by direct function calls
 * with no running game. The pacing cases turn ages in seconds into moments before one fixed time,
 * so both sides of a limit can be probed without waiting.
 */
#include <gtest/gtest.h>

#include "services/adverts/AdPacing.h"
#include "services/adverts/AdRevenueBook.h"

namespace solvary {
namespace {

TEST(AdPacing, EachPlacementWaitsForItsOwnInterval) {
    struct Case {
        const char* placement;
        double sinceInstall, sinceInterstitial, inBackground;
        bool allowed;
    };
    constexpr double ages = 9999;
    // A limit must be passed, not just reached: GameOver is refused at 100 and allowed at 100.1.
    // The limits not set here keep their defaults, which the AdBreak, BG and 120.5/120.6 rows
    // probe.
    const InterstitialIntervals intervals{
        .adIntvlPlayTime = 100, .adIntvNewBlockOpen = 110, .adIntvlHomePauseScreen = 130};
    const DateTime time = DateTime::of({2026, 3, 2, 10});
    for (const Case& c : std::initializer_list<Case>{
             {"GameOver", ages, 100, ages, false},
             {"GameOver", ages, 100.1, 0, true},
             {"NewBlockOpen", ages, 110, ages, false},
             {"NewBlockOpen", ages, 111, 0, true},
             {"Home", ages, 130, ages, false},
             {"Home", ages, 131, 0, true},
             {"AdBreak", ages, 340, ages, false},
             {"AdBreak", ages, 341, 0, true},
             {"BG", ages, ages, 180, false},
             {"BG", ages, 0, 181, true},
             {"GameOver", 120.5, ages, ages, false},
             {"GameOver", 120.6, ages, ages, true},
             {"PausedScreen", ages, ages, ages, false},
             {"BlockDU", ages, ages, ages, false},
             {"gameover", ages, ages, ages, false},
         }) {
        const auto ago = [&](double seconds) { return time - TimeSpan::seconds(seconds); };
        const ad_pacing::History history{ago(c.sinceInstall), ago(c.sinceInterstitial), ago(c.inBackground)};
        EXPECT_EQ(ad_pacing::allows(c.placement, intervals, history, time), c.allowed)
            << c.placement << ' ' << c.sinceInstall << ' ' << c.sinceInterstitial << ' ' << c.inBackground;
    }
}

TEST(AdPacing, TheRemoteRowReplacesTheDefaultsAndPayingNeverBringsMoreBreaks) {
    EXPECT_EQ(ad_pacing::intervalsFor(std::nullopt, true).adBreakIntvl, 380);

    // The one number in tag1 fills both intervals, and the limits for which the row gives no
    // number become 0 instead of keeping their defaults.
    const auto intervals = ad_pacing::intervalsFor(FeaturesConfig{.tag1 = "90", .tag2 = "soon"}, true);
    EXPECT_EQ(intervals.adIntvlPlayTime, 90);
    EXPECT_EQ(intervals.adIntvNewBlockOpen, 90);
    EXPECT_EQ(intervals.adAfterInstallSec, 0);
    EXPECT_EQ(intervals.adAfterBGSec, 0);
    EXPECT_FALSE(ad_pacing::allows("AdBreak", intervals, {}, DateTime::of({2026})));
}

TEST(AdRevenue, SumsToSixPlaces) {
    EXPECT_EQ(AdRevenueBook::add("0.5", 0.0123456789), "0.512346");
    EXPECT_EQ(AdRevenueBook::add("none", 0.000001), "0.000001");
    EXPECT_EQ(AdRevenueBook::add("9.75", 0.25), "10");
    EXPECT_EQ(AdRevenueBook::add("", 0), "0");
}

}  // namespace
}  // namespace solvary
