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
};

TEST_F(WindowScreen, TurnsFromTheAddedBlockToTheEliminatedOne) {
    startAtHome();
    // The last rise comes first: what it hides must be back afterwards.
    for (const auto& [eliminated, added] : {std::pair{987, 1000}, {20, 33}}) {
        const bool isLast = added == 1000;
        openFor(eliminated, added);
        EXPECT_THAT(texts(), Contains(std::to_string(added - 1)));
        EXPECT_EQ(shows("Next"), !isLast);
        EXPECT_FALSE(canTap("OnBtnBack"));

        tap("OnBtnOk1Click");
        wait(2);
        EXPECT_THAT(texts(), Contains(std::to_string(eliminated)));
        EXPECT_THAT(texts(), Contains(std::to_string(eliminated + 1)).Times(isLast ? 0 : 1));
        tap("OnBtnBack");
    }
    EXPECT_EQ(closings, 2);
}

TEST_F(WindowScreen, BackClosesBothPagesAndAsksForAnInterstitialOnlyWhenTold) {
    startAsRegular();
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
