/*
 * Plays through the rating screen: five stars lead to the store page, fewer stars with a text lead
 * to stored and mailed feedback, and leaving without a star counts as a cancel. The fixture sets
 * the links before the game starts and opens the screen, and the tests then read the links and
 * analytics names that were reported. These reports add up over a test, so their number also shows
 * that nothing was sent twice.
 */
#include "MetaTest.h"

namespace solvary {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ReviewUsScreenTest : public MetaTest {
protected:
    ReviewUsScreenTest() {
        options.settings =
            R"({"links": {"playStoreHost": "https://store.test", "packageId": "solvary", "supportMail": "help@solvary.test"}})";
        startWithClearHome();
        open("ReviewUsScreen");
    }

    void giveFeedback(const std::string& text) {
        tap("onBtnDefultStarsClick:3");
        type(text);
        tap("onBtnReviewSubmitClick");
        wait(1);
    }

    Json storedFeedback() { return run("doc get UserFeedback " + globals().userProfile.userId)["value"]; }
};

TEST_F(ReviewUsScreenTest, EveryPressOfFiveStarsLeadsToTheStoreAndEachAskingThanksOnce) {
    const std::string storePage = "https://store.test/store/apps/details?id=solvary";
    for (const int presses : {2, 1}) {
        // The thanks of the round before must not linger on the reopened screen.
        EXPECT_FALSE(shows("THANK YOU"));
        for (int press = 0; press < presses; ++press) tap("onBtnDefultStarsClick:5");
        wait(1.1);
        EXPECT_TRUE(shows("THANK YOU"));
        back();
        open("ReviewUsScreen");
    }
    // Two presses in the first round and one in the second make three links.
    EXPECT_THAT(reportNames("link"), ElementsAre(storePage, storePage, storePage));
    EXPECT_THAT(reportNames("analytics"), AllOf(Contains("NativeRate_5"), Not(Contains("NativeRate_Cancel"))));
}

TEST_F(ReviewUsScreenTest, ClosingWithoutAStarIsACancel) {
    back();
    EXPECT_THAT(reportNames("analytics"), testing::IsSupersetOf({"NativeRate_-1", "NativeRate_Cancel"}));
}

TEST_F(ReviewUsScreenTest, FeedbackIsStoredAndMailedUnlessItIsTooShort) {
    giveFeedback("ok");
    EXPECT_EQ(topScreen(), "");
    EXPECT_TRUE(storedFeedback().is_null());

    open("ReviewUsScreen");
    giveFeedback("Fun & fast");
    EXPECT_TRUE(shows("THANK YOU"));
    EXPECT_EQ(storedFeedback()["Review"], "Fun & fast");
    // A single link after both attempts shows that the short text was not mailed. Unencoded, the
    // ampersand would end the mail's body at "Fun ".
    EXPECT_THAT(reportNames("link"), ElementsAre(AllOf(HasSubstr("mailto:help@solvary.test?subject=User%20feedback"),
                                                       HasSubstr("Fun%20%26%20fast"))));
}

}  // namespace
}  // namespace solvary
