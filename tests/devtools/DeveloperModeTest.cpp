/*
 * Drives the developer panel on the profile screen through taps and typed answers, and checks who
 * can reach it and what its tools do. The fixture puts a country and an access code into the
 * settings, and tests that change them do so before a start or restart. From there the helpers
 * build on one another: unlock opens the profile, knocks eleven times and answers the code dialog,
 * after which useTool can press the tools.
 */
#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "support/BoardTest.h"

namespace solvary {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class DeveloperModeTest : public BoardTest {
protected:
    static constexpr const char* code = "204816";

    DeveloperModeTest() { configure("United States", code); }

    void configure(const std::string& country, const std::string& accessCode) {
        options.settings = Json{{"developer", {{"country", country}, {"accessCode", accessCode}}}}.dump();
    }

    void knock(int times) {
        for (int i = 0; i < times; ++i) tap("onBtnEnableDevMode");
    }

    // The dialog has to be on top before type is called, or the text would have no field to go to.
    // The wait at the end lets the answer take effect before the caller looks at the screen.
    void answer(const std::string& text) {
        waitForScreen("InputDialogSmall");
        type(text);
        tap("onBtnOkClick");
        wait(1);
    }

    void unlock() {
        startAtHome();
        open("Profile");
        knock(11);
        answer(code);
    }

    // Covers two starting points: another screen may be on top, and the panel may still be folded
    // away, in which case onBtnShowDev has to be tapped before the tool itself can be.
    void useTool(const std::string& button) {
        if (topScreen() != "Profile") open("Profile");
        if (!canTap(button)) tap("onBtnShowDev");
        tap(button);
    }
};

TEST_F(DeveloperModeTest, TheEleventhTapAndTheRightCodeUnlockItForThisRun) {
    startAtHome();
    open("Profile");
    knock(10);
    EXPECT_EQ(topScreen(), "Profile");
    knock(1);
    answer("111111");
    EXPECT_FALSE(canTap("onBtnShowDev"));

    // One more tap brings the dialog back, so a wrong code does not set the count of taps back to
    // zero.
    knock(1);
    answer(code);
    useTool("onBtnGetDiamonds");
    back();
    EXPECT_THAT(screens(), IsEmpty()) << "the panel goes with the profile screen";
    open("Profile");
    EXPECT_FALSE(canTap("onBtnGetDiamonds"));

    restart();
    open("Profile");
    EXPECT_FALSE(canTap("onBtnShowDev"));
    EXPECT_EQ(diamonds(), 2600);
}

TEST_F(DeveloperModeTest, AnOrdinaryPlayerReachesNothing) {
    // The pairs are no country and no code, the right code without a country, and the right code
    // with another country. Fifteen taps are more than the eleven that unlock needs, yet no dialog
    // opens.
    for (const auto& [country, accessCode] : {std::pair{"", ""}, {"", code}, {"Norway", code}}) {
        configure(country, accessCode);
        startAtHome();
        open("Profile");
        knock(15);
        EXPECT_THAT(screens(), ElementsAre("Profile")) << country << ' ' << accessCode;
        EXPECT_FALSE(canTap("onBtnShowDev"));
        EXPECT_FALSE(uiGlobals().isDeveloperUser);
        quit();
    }

    // A build without a code asks for one, and takes none.
    configure("United States", "");
    startAtHome();
    open("Profile");
    knock(11);
    answer("0");
    EXPECT_FALSE(canTap("onBtnShowDev"));
    EXPECT_FALSE(uiGlobals().isDeveloperUser);
}

TEST_F(DeveloperModeTest, AListedPlayerNeedsNoCode) {
    startAtHome();
    // The user id is known only once the game has run, hence the start before this line. The new
    // settings replace the old ones whole, so the country and code are gone and the id alone has
    // to open the panel.
    options.settings = Json{{"developer", {{"ids", Json::array({globals().userProfile.userId})}}}}.dump();
    restart();
    open("Profile");
    EXPECT_TRUE(canTap("onBtnShowDev"));
}

TEST_F(DeveloperModeTest, ThePanelForcesPiecesAndChangesTheBoard) {
    unlock();
    playFrom(gameWith({{43, 7}}, 1));

    useTool("onBtnDevChoosePieces");
    // Of the five entries only 4 may reach the dock; the text, the 0, the 1001 and the negative
    // number are dropped.
    answer("x,4,0,1001,-2");
    EXPECT_THAT(screens(), IsEmpty());
    drop(0);
    wait(1);
    EXPECT_THAT(dock(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(4)));

    useTool("onBtnWinUpdateLimit");
    answer("3");
    EXPECT_EQ(core().progression.winUpdateLimit, 3);

    useTool("onBtnBoardSizeInput");
    answer("12,9");
    EXPECT_EQ(blocks(), (Blocks{{0, 1}, {43, 7}}));
    EXPECT_EQ(storedGame().blocksList.at(43), 7);

    useTool("onBtnBoardSizeInput");
    // The second number is the row count, still 9 here. The win limit of 3 set earlier has to
    // outlast both board size entries.
    answer("13,9");
    EXPECT_EQ(core().board.shape.rows(), 9);
    EXPECT_EQ(core().progression.winUpdateLimit, 3);
}

TEST_F(DeveloperModeTest, TheTestExceptionIsReportedAndTheGameGoesOn) {
    unlock();
    useTool("onBtnTestException");
    const auto isTheTest = HasSubstr("True\ntest exception for version: 2.5.3");
    EXPECT_THAT(takeErrors(), ElementsAre(isTheTest));
    EXPECT_THAT(reportNames("crash"), Contains(isTheTest));
    useTool("onBtnDB");
    waitForScreen("DevDBScreen");
}

}  // namespace
}  // namespace solvary
