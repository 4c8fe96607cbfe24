/*
 * Checks when PopupRules lets a popup through, by moving the platform's clock and asking again.
 * The answers depend on a feature row in the database, the profile in globals() and dates in the
 * preferences. Asking can itself start a new waiting time, so the number and order of calls within
 * a test matter. The last two tests need no game and draw from AdBreakTables with a seeded Random.
 */
#include <functional>
#include <set>

#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "shell/PopupRules.h"
#include "support/GameTest.h"

namespace solvary {
namespace {

using namespace testing;

class PopupRulesTest : public GameTest {
protected:
    void SetUp() override { startAtHome(); }

    static PopupRules& rules() { return PopupRules::instance(); }
    void passMinutes(double minutes) { platform().clock.advance(TimeSpan::minutes(minutes)); }
    void passHours(double hours) { passMinutes(hours * 60); }
};

TEST_F(PopupRulesTest, SharePopupKeepsItsDistancesAndItsLimit) {
    database().SaveFeaturesConfig({.type = FeaturesTypes::SHARE, .status = 1, .tag3 = "1", .tag4 = "Tell a friend"});
    const auto dueAfter = [&](double hours) {
        passHours(hours);
        return rules().getPopUp().doShow;
    };
    // Hours add up from call to call: 0.15 is 9 minutes and 0.05 makes it 12, so the first popup
    // falls due between the two.
    EXPECT_FALSE(dueAfter(0.15));
    EXPECT_TRUE(dueAfter(0.05));

    // Asking again does not use the popup up; only performActionOnPopUp counts it. The title comes
    // from tag4 of the row.
    auto popUp = rules().getPopUp();
    EXPECT_EQ(popUp.Title, "Tell a friend");
    popUp.BtnOkPressed = true;
    rules().performActionOnPopUp(popUp);
    EXPECT_THAT(reportNames("attribution"), Contains("Share_PopUp"));
    // Counted from the action: not yet after 7 hours, but due after 7 + 9 = 16.
    EXPECT_FALSE(dueAfter(7));
    EXPECT_TRUE(dueAfter(9));

    rules().onNativeRatePopUpCancel(rules().getRatePopUp());
    EXPECT_FALSE(dueAfter(5));
    EXPECT_TRUE(dueAfter(2)) << "another kind of popup holds it back for six hours only";

    // After this second action no length of time helps; 1000 hours are far beyond the distances
    // above.
    rules().performActionOnPopUp(rules().getPopUp());
    EXPECT_FALSE(dueAfter(1000));
}

TEST_F(PopupRulesTest, RatingPromptWaitsForProgressAndRestsAfterAnAnswer) {
    // Both conditions are needed: exp 11 is not enough without FirstPushDone, and exp 10 is too
    // little even with it.
    globals().userProfile.exp = 11;
    EXPECT_FALSE(rules().doShowRatePopUpOnMerge());
    prefs().setInt("FirstPushDone", 100);
    EXPECT_TRUE(rules().doShowRatePopUpOnMerge());
    globals().userProfile.exp = 10;
    EXPECT_FALSE(rules().doShowRatePopUpOnMerge());

    globals().userProfile.exp = 11;
    // Four stars buy 15 days of rest and five buy 60. Each is probed one day short and on the day
    // itself: for four stars, no after 14 days and yes after 15. The second round can start
    // because the first rest is over by then.
    for (const auto& [stars, days] : {std::pair{4, 15}, {5, 60}}) {
        rules().onNativeRatePopUpShown(rules().getRatePopUp(), stars);
        EXPECT_EQ(prefs().getInt("isReview"), stars == 5);
        passHours(24 * (days - 1));
        EXPECT_FALSE(rules().doShowRatePopUpOnMerge());
        passHours(24);
        EXPECT_TRUE(rules().doShowRatePopUpOnMerge());
    }
}

TEST_F(PopupRulesTest, DailyRewardPopupIsRarerThanTheReward) {
    // The argument tells the two questions apart: false asks for the reward itself, true for the
    // popup that announces it.
    EXPECT_TRUE(rules().isNewDailyRewardAvailable(false));
    EXPECT_FALSE(rules().isNewDailyRewardAvailable(true));
    passMinutes(5);
    // A yes starts the popup's six hours. The no after 5 hours does not start them again, or the
    // question one hour later would fail too.
    EXPECT_TRUE(rules().isNewDailyRewardAvailable(true));
    passHours(5);
    EXPECT_FALSE(rules().isNewDailyRewardAvailable(true));
    passHours(1);
    EXPECT_TRUE(rules().isNewDailyRewardAvailable(true));

    prefs().setDate(UIGlobals::lastDailyRewardGotDTKey, now());
    EXPECT_FALSE(rules().isNewDailyRewardAvailable(false));
    // After these claims the popup stays away even though nine hours have passed, more than the
    // six that were enough above, while the reward itself is ready.
    for (int claim = 0; claim < 11; ++claim) rules().drAvail(claim);
    passHours(9);
    EXPECT_TRUE(rules().isNewDailyRewardAvailable(false));
    EXPECT_FALSE(rules().isNewDailyRewardAvailable(true));
}

TEST_F(PopupRulesTest, ADateThatDoesNotParseReachesTheCallerButNotTheHousePopup) {
    passHours(1);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {UIGlobals::lastDailyRewardGotDTKey, [] { rules().isNewDailyRewardAvailable(false); }},
        {"DRPopUp", [] { rules().isNewDailyRewardAvailable(true); }},
        {"NameChangerPopupDt", [] { rules().doShowNameChangerPopup(); }},
        {"NativeRatePopupDt", [] { rules().doShowRatePopUpOnMerge(); }},
        {"tableDt", [] { rules().getAdBreakMultiplier(); }},
    };
    // Meets the other conditions of the rating rule, so that its stored date matters.
    globals().userProfile.exp = 11;
    prefs().setInt("FirstPushDone", 100);
    for (const auto& [key, rule] : cases) {
        prefs().setString(key, "yesterday");
        EXPECT_THROW(rule(), std::runtime_error) << key;
        // A missing date is no error, unlike a broken one. Deleting the key also makes sure that
        // the next rule fails by its own key and not by this one.
        prefs().deleteKey(key);
        EXPECT_NO_THROW(rule()) << key;
    }

    prefs().setString("lastPopUpDt", "yesterday");
    rules().getPopUp();
    EXPECT_THAT(reportNames("crash"), Not(Contains("getPopUp"))) << "without a type, the date is not read";
    // With a type stored, getPopUp does read the date. It turns the failure into a crash report
    // and a popup that is not shown, where the rules above throw.
    prefs().setString("lastPopUpType", PopUpType::SHARE);
    EXPECT_FALSE(rules().getPopUp().doShow);
    EXPECT_THAT(reportNames("crash"), Contains("getPopUp"));
}

TEST_F(PopupRulesTest, WinterIncludesItsFirstAndLastDay) {
    // Both ends are tried from inside and outside: 22 December counts from its start, 15 January
    // up to its last second. The span runs across the turn of the year.
    const std::pair<const char*, bool> cases[] = {
        {"2023-12-21 23:59:59", false}, {"2023-12-22", true}, {"2024-01-15 23:59:59", true}, {"2024-01-16", false}};
    for (const auto& [time, isWinter] : cases) {
        platform().clock.set(DateTime::parse(time).value());
        EXPECT_EQ(rules().getDecBaseEventstatus(), isWinter) << time;
    }
}

TEST(AdBreakTables, NumbersGrowAndQuestionsThinOutWithTheDays) {
    const std::pair<int, std::vector<int>> cases[] = {
        {79, {2, 3, 4, 5, 6, 7, 8, 9}},
        {80, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {81, {-1}},
        {220, {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {222, {-1}},
    };
    Random random(1);
    for (const auto& [day, expected] : cases) {
        // Fresh tables for each day, because a table remembers its last number and that changes
        // the odds of the next draw.
        AdBreakTables tables;
        std::set<int> drawn;
        // With at most 17 numbers, 2000 draws practically surely meet each one. The set sorts
        // them, so they can be compared in order.
        for (int i = 0; i < 2000; ++i) drawn.insert(tables.draw(day, random));
        EXPECT_THAT(drawn, ElementsAreArray(expected)) << day;
    }
}

TEST(AdBreakTables, TheLastNumberIsHalfAsLikely) {
    constexpr int draws = 20000;
    Random random(1);
    AdBreakTables tables;
    int repeats = 0;
    for (int i = 0, last = 0; i < draws; ++i) {
        // Day 80 has the nine numbers 11 to 19. If the last one weighs a half and the other eight
        // weigh one, a repeat has the chance 0.5 / 8.5 = 1/17, about 1176 of 20000 draws. `last`
        // begins at 0, which is not among the numbers, so the first draw is no repeat.
        const int number = tables.draw(80, random);
        repeats += number == std::exchange(last, number);
    }
    EXPECT_NEAR(repeats, draws / 17, 120);
}

}  // namespace
}  // namespace solvary
