/*
 * Drives the double-up, head-start and shop offers through their buttons and checks prices,
 * callbacks and the diamond balance. The fixture opens an offer with a callback that records its
 * answers in order, and the test compares that list. A test begins with 100 diamonds and a video
 * ready, and a watched video adds 20, so the expected numbers follow from these two. When diamonds
 * are short the shop opens over the offer, and leaving the shop leads back to it.
 */
#include "MetaTest.h"
#include "meta/offers/HeadStart.h"
#include "platform/Text.h"
#include "shell/Diamonds.h"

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

    /// Watches the shop's video. The loader then covers the reward dialog until it is dismissed, with the shop.
    void earnInShop() {
        // The caller must have opened the shop already and a video must be on offer, since entry 0
        // of the list is tapped at once.
        waitForScreen("ShopManager");
        tap("lvShopBtnClickHandler:0");
        waitUntil([this] { return shows("+20 Diamonds Rewarded!"); });
        waitForScreen("Loader");
        EXPECT_THAT(screens(), testing::IsSupersetOf({"ShopManager", "InfoDialog"}));
        back();
        waitForScreen("InfoDialog");
        tap("onBtnOk");
    }

    std::vector<std::pair<int, bool>> answers;
    std::vector<int> chosen;
};

TEST(HeadStartTest, TheBestBlockPicksTheTier) {
    // The pairs sit on both sides of the tier limits: 29 still gives 16 as the last block, 30
    // gives 22; 599 gives 250, 600 gives 500.
    const std::pair<int, int> highestOffered[] = {{20, 12},  {21, 16},   {29, 16},   {30, 22},   {60, 37},
                                                  {100, 46}, {200, 100}, {400, 250}, {599, 250}, {600, 500}};
    for (const auto& [maxExp, highest] : highestOffered) {
        const HeadStartTier tier = headStartTier(maxExp);
        EXPECT_EQ(tier.blocksExp.back(), highest) << maxExp;
        EXPECT_EQ(tier.blocksExp.size(), tier.baseCosts.size()) << maxExp;
    }
}

TEST_F(OffersTest, ADoubleUpIsBoughtWatchedForOrDeclined) {
    // The price is half of duCost, rounded down: 201 / 2 = 100, which the balance just covers.
    offerDoubleUp(201);
    tap("onBtnDouble");
    offerDoubleUp(120, true);
    tap("onBtnVideoAdClick");
    waitForHome();
    // Declining reports the price too, 120 / 2 = 60, so a receiver has to look at the flag before
    // it takes the number as paid.
    offerDoubleUp(120);
    back();

    EXPECT_THAT(answers, ElementsAre(std::pair(100, true), std::pair(0, true), std::pair(60, false)));
    EXPECT_THAT(reportNames("analytics"), testing::IsSupersetOf({"Du_Prv", "Du_Prv_Avail", "Du_Max", "Du_Max_Avail"}));
}

TEST_F(OffersTest, TooFewDiamondsLeadThroughTheShopAndBackToTheOffer) {
    // 202 / 2 = 101 is one diamond more than the player has. After the video the balance is 120,
    // and the second tap goes through.
    offerDoubleUp(202);
    tap("onBtnDouble");
    earnInShop();
    waitForScreen("DoubleUpScreen");
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(shows("120"));
    tap("onBtnDouble");
    EXPECT_THAT(answers, ElementsAre(std::pair(101, true)));
}

TEST_F(OffersTest, AHeadStartIsPaidForAndGoingBackIsFree) {
    offerHeadStart();
    // Entry 3 is block 12 for 60 diamonds. Selecting it costs nothing, and going back answers with
    // the free block 1.
    tap("onBlockClick:3");
    back();
    EXPECT_EQ(diamonds(), 100);

    offerHeadStart();
    // Entry 6 costs 120 against a balance of 100, so play leads to the shop. The offer's own video
    // button then adds the missing 20, and paying leaves 0.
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
    // The flag is set while the shop is open and must be cleared again once the player has left
    // it.
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(OffersTest, TheShopPaysForAWatchedVideoButNotForASkippedOrFailedOne) {
    tap("onBtnShopIconClick");
    earnInShop();
    tap("onBtnShopIconClick");
    earnInShop();
    EXPECT_EQ(diamonds(), 140);

    for (const char* ending : {"skip", "fail"}) {
        run(std::string("service video ") + ending);
        tap("onBtnShopIconClick");
        waitForScreen("ShopManager");
        EXPECT_TRUE(globals().blockInterstitialAds);
        tap("lvShopBtnClickHandler:0");
        wait(12);
        while (!topScreen().empty()) back();
        EXPECT_EQ(diamonds(), 140) << ending;
        // The next round taps entry 0 again and needs a video there, so the service is set back
        // and the offer awaited first.
        run("service video reward");
        waitUntil([] { return diamonds::isVideoOnOffer(); }, 60);
    }
}

TEST_F(OffersTest, WithoutAVideoTheLoaderCoversTheShopUntilThePlayerGivesUp) {
    run("service video none");
    tap("onBtnShopIconClick");
    waitForScreen("Loader");
    EXPECT_TRUE(shows(text::grouped(diamonds())));
    // One step back closes the loader together with the shop under it, which leaves the home
    // screen.
    back();
    EXPECT_EQ(topScreen(), "");

    tap("onBtnShopIconClick");
    waitForScreen("Loader");
    run("service video reward");
    // The video that arrives fills the list behind the loader, which stays.
    waitUntil([this] { return shows("Video Ad"); }, 60);
    EXPECT_THAT(screens(), ElementsAre("ShopManager", "Loader"));
    back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace
}  // namespace solvary
