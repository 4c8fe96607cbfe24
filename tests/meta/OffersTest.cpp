#include "MetaTest.h"
#include "meta/offers/HeadStart.h"

namespace solvary {
namespace {

using testing::ElementsAre;

class OffersTest : public MetaTest {
protected:
    OffersTest() { startWithClearHome(); }

    void offerDoubleUp(int duCost, bool isMaxDU = false) {
        push(ScreenType::DoubleUpScreen,
             DoubleUpScreenData{11, isMaxDU, {.duCost = duCost}, [this](int price, bool doubled) {
                                    answers.emplace_back(price, doubled);
                                }});
    }

    void offerHeadStart() {
        push(ScreenType::BlockSelectionScreen, BlockSelectionScreenData{[this](int exp) { chosen.push_back(exp); },
                                                                        {1, 10, 11, 12, 14, 15, 16},
                                                                        {0, 20, 40, 60, 80, 100, 120}});
    }

    /// Watches the shop's video and closes the reward dialog.
    void earnInShop() {
        waitForScreen("ShopManager");
        tap("lvShopBtnClickHandler:0");
        waitForScreen("InfoDialog");
        EXPECT_TRUE(shows("+20 Diamonds Rewarded!"));
        tap("onBtnOk");
        wait(0.1);
        waitForScreen("ShopManager");
    }

    std::vector<std::pair<int, bool>> answers;
    std::vector<int> chosen;
};

TEST(HeadStartTest, TheBestBlockPicksTheTier) {
    const std::pair<int, int> highestOffered[] = {{20, 12},  {21, 16},   {29, 16},   {30, 22},   {60, 37},
                                                  {100, 46}, {200, 100}, {400, 250}, {599, 250}, {600, 500}};
    for (const auto& [maxExp, highest] : highestOffered) {
        const HeadStartTier tier = headStartTier(maxExp);
        EXPECT_EQ(tier.blocksExp.back(), highest) << maxExp;
        EXPECT_EQ(tier.blocksExp.size(), tier.baseCosts.size()) << maxExp;
    }
}

TEST_F(OffersTest, ADoubleUpIsBoughtWatchedForOrDeclined) {
    offerDoubleUp(201);
    tap("onBtnDouble");
    offerDoubleUp(120, true);
    tap("onBtnVideoAdClick");
    waitForHome();
    offerDoubleUp(120);
    back();

    EXPECT_THAT(answers, ElementsAre(std::pair(100, true), std::pair(0, true), std::pair(60, false)));
    EXPECT_THAT(reportNames("analytics"), testing::IsSupersetOf({"Du_Prv", "Du_Prv_Avail", "Du_Max", "Du_Max_Avail"}));
}

TEST_F(OffersTest, TooFewDiamondsLeadThroughTheShopAndBackToTheOffer) {
    offerDoubleUp(202);
    tap("onBtnDouble");
    earnInShop();
    back();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(shows("120"));
    tap("onBtnDouble");
    EXPECT_THAT(answers, ElementsAre(std::pair(101, true)));
}

TEST_F(OffersTest, AHeadStartIsPaidForAndGoingBackIsFree) {
    offerHeadStart();
    tap("onBlockClick:3");
    back();
    EXPECT_EQ(diamonds(), 100);

    offerHeadStart();
    tap("onBlockClick:6");
    tap("onBtnPlay");
    waitForScreen("ShopManager");
    back();
    tap("onBtnVideoAdClick");
    waitForScreen("InfoDialog");
    tap("onBtnOk");
    tap("onBtnPlay");
    EXPECT_THAT(chosen, ElementsAre(1, 16));
    EXPECT_EQ(diamonds(), 0);
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(OffersTest, TheShopPaysForVideoAfterVideoButNotForASkippedOne) {
    tap("onBtnShopIconClick");
    earnInShop();
    earnInShop();
    EXPECT_TRUE(shows("140"));
    EXPECT_TRUE(globals().blockInterstitialAds);

    run("service video skip");
    tap("lvShopBtnClickHandler:0");
    wait(15);
    EXPECT_TRUE(canTap("lvShopBtnClickHandler:0"));
    EXPECT_EQ(diamonds(), 140);
}

TEST_F(OffersTest, TheShopsLoaderDoesNotCoverTheNewsOfAFailedVideo) {
    tap("onBtnShopIconClick");
    waitForScreen("ShopManager");
    tap("lvShopBtnClickHandler:0");
    run("service video none");
    run("service network off");
    wait(12);
    ASSERT_THAT(screens(), ElementsAre("ShopManager", "InfoDialog"));
    tap("onBtnOk");
    waitForScreen("Loader");
}

TEST_F(OffersTest, WithoutAVideoTheShopWaitsUntilOneComesOrThePlayerGivesUp) {
    run("service network off");
    tap("onBtnShopIconClick");
    waitForScreen("Loader");
    back();
    EXPECT_EQ(topScreen(), "");

    tap("onBtnShopIconClick");
    waitForScreen("Loader");
    run("service network on");
    earnInShop();
}

}  // namespace
}  // namespace solvary
