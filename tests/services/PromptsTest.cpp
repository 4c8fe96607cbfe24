/*
 * Plays the push permission offer, the store review flow and the advert popups through a started
 * game, with local services in place of the system and the store. The push cases need a long stay
 * in the game before the offer comes, then answer the system's sheet and compare the diamonds with
 * the starting 100. The store cases open a popup or the review flow and count the links and shares
 * that reach the reports. Preferences and the install's data last over a quit and a new start,
 * which the once-only cases rely on.
 */
#include "foundation/state/Globals.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "services/ServicesTest.h"
#include "services/prompts/InAppReviewAndroid.h"
#include "services/prompts/PushNotificationsManager.h"
#include "shell/PopupRules.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PushTest : public ServicesTest {
protected:
    // A true answer does not mean that a screen was opened: on an old system it comes back true
    // with nothing shown.
    static bool check() { return PushNotificationsManager::instance().checkForNotification(); }

    // Must return void, since ASSERT_TRUE leaves a function with a plain return. It ends only this
    // helper, so a test goes on to its own checks after such a failure. The wait comes first
    // because a check right after the start finds nothing to offer.
    void acceptOfferAndAnswer(const std::string& sheetButton) {
        wait(125);
        run("service notifications ask");
        ASSERT_TRUE(check());
        waitForScreen("NotificationRewardScreen");
        tap("onBtnNextClick");
        tap(sheetButton);
        wait(0.5);
    }
};

TEST_F(PushTest, AllowingAfterTheOfferPaysOnce) {
    startAtHome();
    EXPECT_FALSE(check());
    acceptOfferAndAnswer("sheetAllow");
    EXPECT_TRUE(shows("25 diamonds rewarded"));
    EXPECT_EQ(prefs().getString("isAPNSRegistered"), "yes");

    // The system is set to ask again, so a second question would cover the play button. The
    // balance stays at 100 + 25 = 125.
    quit();
    start();
    run("service notifications ask");
    startAtHome();
    check();
    wait(3);
    EXPECT_TRUE(canTap("OnBtnPlayClick"));
    EXPECT_EQ(state()["diamonds"], 125);

    standIns().push.deliver("news");
    wait(1);
    EXPECT_EQ(standIns().push.shownNotifications, 0);
}

TEST_F(PushTest, DenyingPaysNothing) {
    startAtHome();
    acceptOfferAndAnswer("sheetDeny");
    EXPECT_EQ(state()["diamonds"], 100);
}

TEST_F(PushTest, AnOfferPutOffByBeingOfflineStillPays) {
    start();
    run("service network off");
    startAtHome();
    run("service network on");
    acceptOfferAndAnswer("sheetAllow");
    EXPECT_EQ(state()["diamonds"], 125);
}

// Going back records "no" and pays nothing. The next start settles the permission without the
// offer, so the value turns to "yes" while the balance stays at 100.
TEST_F(PushTest, ADeclinedOfferLeavesTheQuestionToTheNextStartWithoutAReward) {
    startAtHome();
    wait(125);
    check();
    back();
    wait(3);
    EXPECT_EQ(prefs().getString("isAPNSRegistered"), "no");
    restart();
    wait(3);
    EXPECT_EQ(prefs().getString("isAPNSRegistered"), "yes");
    EXPECT_EQ(state()["diamonds"], 100);
}

TEST_F(PushTest, AnOldSystemGetsNoOffer) {
    // Set before the start, as the device is described to the game when it starts. Android asks
    // for notification permission at run time only from API 33.
    options.device.operatingSystem = "Android OS 12 / API-32";
    startAtHome();
    wait(125);
    EXPECT_TRUE(check());
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(prefs().getInt("FirstPushDone"), 100);
}

class StoreTest : public ServicesTest {
protected:
    StoreTest() {
        options.settings = R"({"links": {"playStoreHost": "https://store.example", "packageId": "com.example.game"}})";
    }

    // Fetches the popup by its kind and pushes it directly, so the rules on when a popup is due
    // play no part.
    void openPopup(const std::string& kind) {
        solvary::screens().pushScreen(
            ScreenType::AdsPopup, AdsPopupData{[this] { ++closings; }, PopupRules::instance().GetPopUpByType(kind)});
        wait(1);
    }

    int closings = 0;
};

// Each case holds the link reports expected after the first request and after the second. Withheld
// gives 0, then 1: the store opens only when the dialog is asked for again. Fail gives 1 and 1:
// the page opened at once is not opened a second time.
TEST_F(StoreTest, TheStorePageOpensOnceWhenTheReviewDialogDoesNotAppear) {
    using enum LocalStoreReview::Behaviour;
    const std::tuple<LocalStoreReview::Behaviour, int, int> cases[] = {
        {Ask, 0, 0}, {Withheld, 0, 1}, {Fail, 1, 1}, {FailAfterShowing, 1, 1}};
    for (const auto& [behaviour, atOnce, inAll] : cases) {
        startAtHome();
        standIns().review.behaviour = behaviour;
        auto& review = InAppReviewAndroid::instance();
        review.initFlow();
        wait(1);
        review.showNativeDialog();
        wait(1);
        EXPECT_EQ(canTap("sheetSubmit"), behaviour == Ask);
        EXPECT_THAT(reports("link"), SizeIs(atOnce));
        if (behaviour == Ask) tap("sheetSubmit");
        // The store's answer has been used up.
        review.showNativeDialog();
        // Long enough for a delayed opening to show up, so the count is also an upper limit.
        wait(12);
        EXPECT_THAT(reports("link"), SizeIs(inAll));
        quit();
    }
}

TEST_F(StoreTest, TheRatePopupAndUnknownKindsLeadToTheStore) {
    startAtHome();
    for (const char* kind : {PopUpType::APP_REVIEW, "SOMETHING_NEW"}) {
        openPopup(kind);
        tap("onBtnOKClick");
        wait(1);
        EXPECT_THAT(screens(), IsEmpty());
    }
    EXPECT_THAT(reports("link"), SizeIs(2));
    EXPECT_EQ(closings, 2);
}

// The popup stays beneath the sign-in screen and its message. One tap on OK then clears all three,
// and the closing is still counted once.
TEST_F(StoreTest, TheSignInPopupClosesAfterTheSignInScreen) {
    startAtHome();
    run("service facebook cancel");
    openPopup(PopUpType::FB_LOGIN);
    tap("onBtnOKClick");
    wait(3);
    EXPECT_THAT(screens(), ElementsAre("AdsPopup", "FBScreen", "InfoDialog"));
    tap("onBtnOk");
    wait(1);
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(closings, 1);
}

TEST_F(StoreTest, TheSharePopupThatTheRulesPickAtAGamesStartPaysWhenItsTimerFires) {
    startAtHome();
    // A day after install, the sign-in popup was the last, and nothing else is due.
    const DateTime dayAgo = now() - TimeSpan::days(1);
    prefs().setDate("installDt", dayAgo);
    prefs().setDate("lastPopUpDt", dayAgo);
    prefs().setString("lastPopUpType", PopUpType::FB_LOGIN);
    prefs().setInt("NoOfDRAvail", 11);
    prefs().setInt("TutorialState", 10);
    tap("OnBtnPlayClick");
    waitForScreen("AdsPopup");

    tap("onBtnOKClick");
    // The claim button comes between 3.5 and 4.5 seconds after OK, as the next test measures.
    wait(4.5);
    tap("onBtnClaimClick");
    waitForScreen("InfoDialog");
    EXPECT_EQ(state()["diamonds"], 100 + globals().gameEconmy.rewardShare.hints);
}

TEST_F(StoreTest, SharingPaysOncePerInstall) {
    startAtHome();
    const int rewarded = 100 + globals().gameEconmy.rewardShare.hints;
    const auto share = [this] {
        openPopup(PopUpType::SHARE);
        tap("onBtnOKClick");
        wait(1);
    };

    // Leaving early forfeits the claim, and its timer does not reach the next opening.
    share();
    back();
    // Going back records the popup once more, its OK still pressed.
    EXPECT_THAT(sent("attribution", "Share_PopUp"), SizeIs(2));
    EXPECT_TRUE(files::exists(dataPath("shareImage.jpg")));
    // At the first check below, this opening's timer is 3.5 seconds old. One left from the first
    // opening would be at least 4.5 seconds old and would already show the button.
    share();
    wait(2.5);
    EXPECT_FALSE(canTap("onBtnClaimClick"));
    wait(1);
    EXPECT_THAT(buttons(), ElementsAre("onBtnClaimClick"));
    back();

    share();
    background(5);
    run("tap onBtnClaimClick");
    tap("onBtnOk");
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(state()["diamonds"], rewarded);

    // Six seconds are past the timer, yet no claim is offered after the paid one. The sharing
    // itself still happens, hence four share reports for one reward.
    share();
    wait(5);
    EXPECT_FALSE(canTap("onBtnClaimClick"));
    EXPECT_THAT(reports("share"), SizeIs(4));
}

}  // namespace
}  // namespace solvary
