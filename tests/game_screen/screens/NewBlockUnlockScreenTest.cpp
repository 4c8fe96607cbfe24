/*
 * Walks through the two pages of the window screen, first the added block and then the eliminated
 * one. openFor() pushes it with a callback that counts closings, so each test can check at its end
 * that every opening was answered once. The screen object is reused between openings, which is why
 * the first test runs three of them in a fixed order.
 */
#include "game_screen/screens/NewBlockUnlockScreen.h"
#include "game_screen/screens/ScreenTest.h"

namespace solvary {
namespace {

using namespace testing;

class WindowScreen : public ScreenTest {
protected:
    void openFor(int eliminated, int added, bool interstitial = false) {
        push(ScreenType::NewBlockUnlockScreen,
             NewBlockUnlockScreenData{eliminated, added, [this] { ++closings; }, interstitial});
    }

    int closings = 0;
    // Node count of the previous pass; 0 means there is nothing to compare with yet.
    std::size_t partsBefore = 0;
};

TEST_F(WindowScreen, TurnsFromTheAddedBlockToTheEliminatedOne) {
    startAtHome();
    // The screen is kept for the scene: what the last rise hides stays hidden in the openings after it.
    for (const auto& [eliminated, added, hidden] : {std::tuple{20, 33, false}, {987, 1000, true}, {20, 33, true}}) {
        SCOPED_TRACE(added);
        openFor(eliminated, added);
        EXPECT_THAT(texts(), Contains(std::to_string(added - 1)));
        // 33 shows 34 in the first pass, and 1000 has no 1001 to show. In the third pass 34 is
        // absent only because the second pass hid its place.
        EXPECT_THAT(texts(), Contains(std::to_string(added + 1)).Times(hidden ? 0 : 1));
        EXPECT_TRUE(shows("Next"));
        EXPECT_FALSE(canTap("OnBtnBack"));

        tap("OnBtnOk1Click");
        EXPECT_TRUE(canTap("OnBtnOk1Click")) << "the first page is not shut";
        wait(2);
        EXPECT_THAT(texts(), Contains(std::to_string(eliminated)));
        EXPECT_THAT(texts(), Contains(std::to_string(eliminated + 1)).Times(hidden ? 0 : 1));
        const std::size_t parts = stage().scene().findAll<NewBlockUnlockScreen>().at(0)->findAll<Node>().size();
        if (partsBefore) {
            EXPECT_EQ(parts, partsBefore) << "an opening adds nothing";
        }
        partsBefore = parts;
        tap("OnBtnBack");
    }
    EXPECT_EQ(closings, 3);
}

TEST_F(WindowScreen, BackClosesBothPagesAndAsksForAnInterstitialOnlyWhenTold) {
    startAsRegular();
    // The interstitial count adds up over both passes, so the opening without one has to come
    // first: 0 after it, then 1.
    for (const bool interstitial : {false, true}) {
        openFor(2, 8, interstitial);
        back();
        wait(1);
        EXPECT_THAT(screens(), IsEmpty());
        EXPECT_EQ(interstitialsAt("NewBlockOpen"), interstitial ? 1 : 0);
    }
    EXPECT_EQ(closings, 2);
}

}  // namespace

}  // namespace solvary
