/*
 * Plays the leaderboard through its buttons against a scripted cloud and checks the rows, texts
 * and screens that follow. Rivals normally go into the cloud before the board opens, because a
 * loaded list is cached and a later arrival stays unseen until the best score changes. names()
 * reads the whole list from its row data, while texts() tells what is in sight, so the two are not
 * interchangeable. Waits matter too: lists fill and screens close over time, and a check made too
 * early sees the state before.
 */
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"
#include "social/SocialScreenTest.h"
#include "social/leaderboard/LeaderBoardScreen.h"
#include "social/list/ListViewManager.h"

namespace solvary {
namespace {

using namespace testing;

// The player starts with a best score of 500, so rivals above that come before the row named YOU.
class LeaderBoardScreenTest : public SocialScreenTest {
protected:
    void SetUp() override {
        startAtHome();
        setBestScore(500);
    }

    void openLeaderboard() { tapAndWait("onBtnLeaderboardIconClick", 3); }
    // Takes the first list in the scene, so the board has to be open.
    static ListViewManager& list() { return *stage().scene().findAll<ListViewManager>().at(0); }
    static std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (int i = 0; i < list().itemCount(); ++i) shown.push_back(list().item(i).data().leftText1);
        return shown;
    }
};

// The rivals differ in where they belong: peer installed within the player's league window but
// lives in Japan, neighbour shares only the country, and stranger shares neither, so the global
// tab alone lists all three.
TEST_F(LeaderBoardScreenTest, EachTabListsItsOwnPlayers) {
    addPlayer("peer", 600, {{"installDt", "2026-03-01 08:00:00"}, {"country", "Japan"}});
    addPlayer("neighbour", 700);
    addPlayer("stranger", 1'234'567, {{"country", "France"}});

    openLeaderboard();
    EXPECT_THAT(names(), ElementsAre("peer", "YOU"));
    // The board opens on the group tab, and the tab being shown cannot be tapped.
    EXPECT_FALSE(canTap("onBtnByGroupClick"));
    tapAndWait("onBtnByCountryClick");
    EXPECT_THAT(names(), ElementsAre("neighbour", "YOU"));
    tapAndWait("onBtnGlobalClick");
    EXPECT_THAT(names(), ElementsAre("stranger", "neighbour", "peer", "YOU"));
    EXPECT_FALSE(shows("1,234,567"));
    // The format reaches the rows of the next load.
    tap("onBtnLBScoreModeClick");
    EXPECT_FALSE(shows("1,234,567"));
    // Global is already the open tab, so loading it again takes a detour through another one.
    tapAndWait("onBtnByCountryClick");
    tapAndWait("onBtnGlobalClick");
    EXPECT_TRUE(shows("1,234,567"));
    EXPECT_FALSE(canTap("onMyImageClick"));
}

// The rivals score 1000 to 1119 against the player's 500. That makes the player number 121 and
// leaves them out of the 100 rows the list holds.
TEST_F(LeaderBoardScreenTest, APlayerBelowTheTop100GetsARowOfTheirOwn) {
    for (int i = 0; i < 120; ++i) addPlayer("p" + std::to_string(i), 1000 + i);
    openLeaderboard();
    tapAndWait("onBtnGlobalClick", 0.1);
    // The list fills in steps: 20 rows stand after 0.1 s, and the full 100 by 2.3 s.
    EXPECT_EQ(list().itemCount(), 20);
    wait(2.2);
    EXPECT_EQ(list().itemCount(), 100);
    EXPECT_TRUE(shows("Rank:\n121"));
    EXPECT_EQ(prefs().getInt("globalUserRank"), 121);

    tap("onMyImageClick");
    waitForScreen("Profile");
}

TEST_F(LeaderBoardScreenTest, ThePlayersRowStaysInSightWhereverTheListIs) {
    // p0 to p29 score 1000 down to 971 and p30 to p59 score 70 down to 41, so the player's 500
    // lands at index 30 of 61 rows, right behind p29.
    for (int i = 0; i < 60; ++i) addPlayer("p" + std::to_string(i), i < 30 ? 1000 - i : 100 - i);
    openLeaderboard();
    tapAndWait("onBtnGlobalClick");
    // The list opens scrolled to the player: p26 is in sight, p24 is already above the edge.
    EXPECT_THAT(texts(), AllOf(Contains("p26"), Not(Contains("p24")), Contains("YOU").Times(1)));
    // From row 0 the player's row lies below the view, from row 50 above it. YOU must show once in
    // both cases, which only a copy held at the edge can do.
    for (const int top : {0, 50}) {
        // A jump from one edge to the other drops the copy at the first, and the next change makes the other.
        list().snapTo(top);
        list().snapTo(top + 1);
        EXPECT_THAT(texts(), AllOf(Not(Contains("p29")), Contains("YOU").Times(1))) << top;
    }
}

TEST_F(LeaderBoardScreenTest, ACopyOfThePlayersRowComesOnlyOnceTheRowIsPartlyOutOfSightAndCoversAllOfItThatShows) {
    const auto within = [](const Rect& inner, const Rect& outer) {
        // Half a unit of tolerance, so that rounding in the layout does not count as sticking out.
        constexpr float slack = 0.5f;
        return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
               inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
    };
    // Nine rows that fit, then ten that do not, then the player far down a long list.
    int added = 0;
    for (const int others : {8, 9, 40}) {
        SCOPED_TRACE(others);
        // added lives outside the loop, so each round only tops up the rivals, from 8 to 9 to 40,
        // and no id is put twice.
        for (; added < others; ++added) addPlayer("p" + std::to_string(added), 1000 + added);
        // A new best score each time, so that the cached list does not stand in.
        setBestScore(500 - others);
        openLeaderboard();
        tapAndWait("onBtnGlobalClick");
        ListViewManager& rows = list();
        // Each rival has at least 1000 and the player at most 492, so the player's row is the
        // last.
        const int own = rows.itemCount() - 1;
        ASSERT_EQ(rows.item(own).data().leftText1, "YOU");
        const Rect view = rows.worldRect();
        for (float offset = 0; offset <= rows.maxOffset(); offset += 3) {
            rows.setOffset(offset);
            const Rect row = rows.item(own).worldRect();
            // When row and view do not meet, the intersection can have a negative height, hence
            // the floor of 0 below.
            const Rect shown = row.intersection(view);
            const float shownHeight = std::max(0.f, shown.size().y);
            std::vector<Rect> copies;
            // A row item that hangs directly under the list is the copy; ordinary rows have
            // another parent.
            for (auto* item : rows.findAll<ListviewItem>())
                if (item->parent() == &rows) copies.push_back(item->worldRect());
            if (copies.empty()) {
                // Without a copy at least half of the row must be in sight. With one, the row must
                // not be wholly in sight. Between half and whole, either is accepted.
                EXPECT_GE(shownHeight, row.size().y / 2) << offset;
                continue;
            }
            ASSERT_EQ(copies.size(), 1u) << offset;
            const Rect& copy = copies[0];
            EXPECT_LT(shownHeight, row.size().y) << offset;
            EXPECT_TRUE(within(copy, view)) << offset;
            // While part of the real row shows, the copy has to cover that part, or the player
            // would be seen twice.
            EXPECT_TRUE(shownHeight == 0 || within(shown, copy)) << offset;
        }
        back();
        wait(2);
    }
}

// The first opening caches a list with YOU alone. peer falls in the league window but stays unseen
// until the best score moves from 500 to 550.
TEST_F(LeaderBoardScreenTest, TheCacheStandsInUntilTheBestScoreChanges) {
    openLeaderboard();
    back();
    addPlayer("peer", 600, {{"installDt", "2026-03-02 08:00:00"}});
    openLeaderboard();
    EXPECT_THAT(names(), ElementsAre("YOU"));
    EXPECT_EQ(topScreen(), "LeaderBoard");

    back();
    setBestScore(550);
    openLeaderboard();
    EXPECT_THAT(names(), ElementsAre("peer", "YOU"));
}

// On the first opening no list was ever loaded, so confirming the error closes the board as well.
// Later the group list is there to fall back on, and the global tab stays tappable for another
// try.
TEST_F(LeaderBoardScreenTest, AFailureClosesTheScreenOnlyWhenThereIsNothingToShow) {
    run("service cloud fail");
    openLeaderboard();
    EXPECT_TRUE(shows("Connectivity Issue"));
    tapAndWait("onBtnOk");
    EXPECT_THAT(screens(), IsEmpty());

    run("service cloud ok");
    openLeaderboard();
    run("service cloud fail");
    tapAndWait("onBtnGlobalClick");
    tapAndWait("onBtnOk");
    EXPECT_THAT(screens(), ElementsAre("LeaderBoard"));
    EXPECT_THAT(names(), ElementsAre("YOU"));
    EXPECT_TRUE(canTap("onBtnGlobalClick"));
}

TEST_F(LeaderBoardScreenTest, AnEmptyBoardIsNoErrorAndAnUnknownCountryIsNotTheFirstOfTheTable) {
    // A hideMe of 100 keeps the player out of the lists, so the board has no rows; the rank is
    // still counted and, with no rivals, is 1.
    profile().hideMe = 100;
    profile().country = "Atlantis";
    openLeaderboard();
    EXPECT_EQ(topScreen(), "LeaderBoard");
    EXPECT_THAT(texts(), AllOf(Contains("Rank:\n1"), Not(Contains("NL")), Not(Contains("Country"))));
}

TEST_F(LeaderBoardScreenTest, OddDocumentsSpoilOnlyTheirOwnRow) {
    // Each pair holds the odd fields and the name that must still appear. A long guest name keeps
    // its last four digits, a long name is cut between characters and not inside the two bytes of
    // one, and a line break goes while a markup tag is shown as plain text.
    const std::pair<Json, const char*> cases[] = {
        {{{"maxScore", "lots"}}, "p0"},
        {{{"firstName", "Guest48213"}}, "Guest... 8213"},
        {{{"firstName", "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ"}}, "ÅÅÅÅÅÅÅÅÅÅÅÅÅ..."},
        {{{"firstName", "<size=900>\nx"}}, "<size=900>x"},
        {{{"avatar", "99"}, {"country", Json::array()}}, "p4"},
        {{{"facebookId", "not ciphered=="}, {"userImgUrl", "file:///etc/passwd"}}, "p5"},
    };
    int index = 0;
    for (const auto& [fields, name] : cases) {
        addPlayer("p" + std::to_string(index), 1000 - index, fields);
        ++index;
    }
    openLeaderboard();
    tapAndWait("onBtnGlobalClick");
    for (const auto& [fields, name] : cases) EXPECT_THAT(texts(), Contains(name));
    EXPECT_EQ(list().item(5).data().leftImage1Url, "");
}

TEST_F(LeaderBoardScreenTest, AGuestIsAskedForANameOnceAndTheListKeepsShowingThemAsYou) {
    // With this key gone the question for a name is due again.
    prefs().deleteKey("NameChangerPopupDt");
    openLeaderboard();
    ASSERT_EQ(topScreen(), "NameAndAvatarSelectionScreen");
    type("Robin");
    tapAndWait("onBtnOkClick");
    EXPECT_EQ(profile().firstName, "Robin");
    // The profile now says Robin, yet the own row goes on saying YOU.
    EXPECT_THAT(names(), ElementsAre("YOU"));
    tapAndWait("onBtnGlobalClick");
    EXPECT_EQ(topScreen(), "LeaderBoard");
    // The cached list holds the row as it was shown.
    back();
    openLeaderboard();
    EXPECT_THAT(names(), ElementsAre("YOU"));
}

TEST_F(LeaderBoardScreenTest, TheOwnRowOpensTheProfileAndAnotherAccountThereReloadsTheSceneOnceTheBoardCloses) {
    for (int i = 0; i < 100; ++i) addPlayer("p" + std::to_string(i), 1000 + i);
    // With 100 better rivals the player is outside the list and has a separate row, which is the
    // last one found in the scene.
    const auto ownPicture = [] { return stage().scene().findAll<LeaderboardRow>().back()->data().leftImage1Url; };
    openLeaderboard();
    tapAndWait("onBtnGlobalClick", 3);
    tapAndWait("onMyImageClick");
    signIn("facebook", "ada");
    back();
    back();
    wait(3);
    EXPECT_EQ(topScreen(), "LeaderBoard");
    // The board under the profile keeps the row of the account it was opened with; only closing it
    // reloads Home and brings the new picture.
    EXPECT_THAT(ownPicture(), Not(StartsWith("/ada/")));

    closeScreens();
    EXPECT_EQ(scene(), "Home");
    openLeaderboard();
    tapAndWait("onBtnGlobalClick", 3);
    EXPECT_EQ(ownPicture(), "/ada/picture?type=large");
}

TEST_F(LeaderBoardScreenTest, ASilentCloudEndsInAnErrorAndItsLateAnswerIsDropped) {
    run("service cloud stall");
    openLeaderboard();
    // Together with the 3 s of opening, the cloud has been silent for 31 s, and the error is up by
    // then.
    wait(28);
    tapAndWait("onBtnOk");
    run("service cloud ok");
    wait(1);
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(LeaderBoardScreenTest, TheFlyingCloseAnswersOnceAndTheScreenOpensAgain) {
    int pops = 0;
    ScreensManager::instance().pushScreen(
        ScreenType::LeaderBoard, LeaderboardData{.runAnim = true, .startPos = {300, -600}, .onPop = [&] { ++pops; }});
    wait(0.2);
    // The second back comes while the screen is already flying out and must not answer again.
    // onPop runs once, and only when the flight is over.
    back();
    back();
    EXPECT_EQ(pops, 0);
    wait(1.5);
    EXPECT_EQ(pops, 1);
    EXPECT_THAT(screens(), IsEmpty());
    openLeaderboard();
    EXPECT_TRUE(canTap("onBtnGlobalClick"));
}

TEST_F(LeaderBoardScreenTest, TheKindsWithoutATabCanBeShownToo) {
    addPlayer("stranger", 900);
    openLeaderboard();
    auto& screen = *stage().scene().findAll<LeaderBoardScreen>().at(0);
    // No button leads to these handlers, so they are called directly. The row named given is
    // loaded first so that a list left unchanged could not pass for a fresh one.
    for (const auto show : {&LeaderBoardScreen::onBtnWeeklyClick, &LeaderBoardScreen::onBtnMonthlyClick}) {
        screen.loadOffLineLB({{.userId = "given", .firstName = "given", .score = padded(1)}});
        EXPECT_THAT(names(), ElementsAre("given"));
        (screen.*show)();
        wait(3);
        EXPECT_THAT(names(), ElementsAre("stranger", "YOU"));
    }
    screen.onBtnFriendsClick();
    EXPECT_EQ(topScreen(), "FBScreen");

    // A score counts for the board only in its padded form; a bare "1" is turned down.
    EXPECT_TRUE(LeaderboardRow::doShowInLB(padded(1)));
    EXPECT_FALSE(LeaderboardRow::doShowInLB("1"));
    EXPECT_EQ(LeaderboardRow::getTextTag(), "<mspace=18>");
}

}  // namespace
}  // namespace solvary
