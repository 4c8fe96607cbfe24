/*
 * Walks through the profile screen as its player, as a guest who signs in and out, and as someone
 * looking at another player. Actions go through button names, and results are read from the
 * visible texts, the profile in memory and the stored one. Messages and name dialogs lie over the
 * profile, so a test has to close each of them before it can go on.
 */
#include <set>

#include "foundation/database/DatabaseManager.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/SocialScreenData.h"
#include "social/SocialScreenTest.h"
#include "social/profile/Profile.h"

namespace solvary {
namespace {

using namespace testing;

class ProfileScreenTest : public SocialScreenTest {
protected:
    void openProfile() {
        startAtHome();
        tapAndWait("onBtnProfileClick");
    }
};

// With 600 and 700 ahead of 500 the player is third in the world. Both rivals live in France, so
// in the player's own country nobody is ahead and the rank is 1.
TEST_F(ProfileScreenTest, ShowsBothRanksAndTheBestPlayerIsFirst) {
    startAtHome();
    setBestScore(500);
    addPlayer("a", 600, {{"country", "France"}});
    addPlayer("b", 700, {{"country", "France"}});
    openProfile();
    EXPECT_THAT(texts(), IsSupersetOf({"500", "3", "1"}));

    tapAndWait("onBtnUserIdClick", 0.6);
    EXPECT_EQ(device().clipboard(), profile().userId);
    EXPECT_TRUE(shows("Copied to clipboard"));
}

TEST_F(ProfileScreenTest, AFailedRankKeepsLoadingAndAnUnknownCountryKeepsTheFlagShownBefore) {
    // Collects the names of the flags that are really visible. An image can be inactive through a
    // parent, and a sprite may have no name, so both are checked.
    const auto flags = [] {
        std::set<std::string> shown;
        for (const Image* image : stage().scene().findAll<Profile>().at(0)->findAll<Image>()) {
            const std::string* name = image->sprite().name();
            if (image->isActiveInHierarchy() && name && name->starts_with("flag")) shown.insert(*name);
        }
        return shown;
    };
    startAtHome();
    profile().country = "Japan";
    // Set before the profile opens, so that both ranks fail. A card then shows neither a dash nor
    // a rank of 1, which would pass for a result.
    run("service cloud fail");
    tapAndWait("onBtnProfileClick");
    EXPECT_THAT(texts(), AllOf(Contains("Global Rank"), Not(Contains("-")), Not(Contains("1"))));
    const auto japanese = flags();
    EXPECT_THAT(japanese, ElementsAre(HasSubstr("jp")));
    back();

    // No flag exists for this country, so the second opening still has the Japanese one.
    profile().country = "Atlantis";
    tapAndWait("onBtnProfileClick");
    EXPECT_EQ(flags(), japanese);
}

TEST_F(ProfileScreenTest, OnlyAnAcceptedNameAndAvatarAreStored) {
    openProfile();
    const auto guestName = profile().firstName;
    tapAndWait("onBtnNameChangeClick");
    // Spaces do not count towards the minimum: " a b " has two letters and is refused, while "a b
    // c" further down has three and is accepted. The upper limit is 25, so 26 is the first length
    // refused.
    const std::pair<std::string, const char*> refused[] = {{" a b ", "Minimum 3 characters"},
                                                           {std::string(26, 'x'), "more than 25 characters"},
                                                           {"Enter Nickname", "invalid"}};
    // A refusal leaves the dialog open, so the next name is typed into the same one.
    for (const auto& [name, error] : refused) {
        type(name);
        tapAndWait("onBtnOkClick");
        EXPECT_TRUE(shows(error)) << name;
    }
    type("Nobody");
    tap("onBtnAvatarSelection:2");
    // Cancelling drops the avatar along with the name, although both were already chosen.
    tapAndWait("onBtnCancelClick");
    EXPECT_EQ(std::pair(profile().firstName, profile().avatar), std::pair(guestName, std::string("0")));

    tapAndWait("onBtnNameChangeClick");
    type("a b c");
    tap("onBtnAvatarSelection:7");
    tapAndWait("onBtnOkClick");
    EXPECT_TRUE(shows("a b c"));
    // Read from the database, since the screen alone would not show that the choice was stored.
    EXPECT_EQ(database().GetUserProfile()->avatar, "7");
}

TEST_F(ProfileScreenTest, SignsInWithGoogleRenamesAndSignsOut) {
    openProfile();
    // The default device runs Android, where signing in with Apple is not offered.
    EXPECT_FALSE(canTap("onBtnAppleLoginClick"));
    // A cancelled sign-in ends in the same message as a lost connection and leaves the guest free
    // to try again.
    run("service google cancel");
    tapAndWait("onBtnGoogleSignInClick");
    EXPECT_TRUE(shows("Connectivity Issue"));
    tap("onBtnOk");

    run("service google robin@example.org");
    tapAndWait("onBtnGoogleSignInClick");
    tapAndWait("onBtnOk");
    EXPECT_TRUE(shows("Progress is Synced"));
    // Once one account is connected, the other way to sign in is gone.
    EXPECT_FALSE(canTap("onBtnFbLoginClick"));

    tap("onBtnNameChangeClick");
    waitForScreen("NameChangeScreen");
    type("Rob");
    tapAndWait("onBtnOkClick");
    EXPECT_EQ(database().GetUserProfile()->firstName, "Rob");

    // A copy, because signing out gives the profile a new id. The player goes on as a new guest
    // who is invited to sync again.
    const auto userId = profile().userId;
    tapAndWait("onBtnGoogleSignOutClick");
    tapAndWait("onBtnOk");
    EXPECT_NE(profile().userId, userId);
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({"Sync your Progress", profile().userId}));
}

TEST_F(ProfileScreenTest, AnotherPlayersProfileIsReadOnlyAndAMissingOneCloses) {
    startAtHome();
    addPlayer("other", 4321, {{"avatar", "-5"}});
    const auto show = [&](const char* userId) {
        // The id in the data decides whose profile opens; the wait covers both opening and
        // loading.
        ScreensManager::instance().pushScreen(ScreenType::Profile, ProfileData{userId});
        wait(1.5);
    };
    show("other");
    // No rank is counted for another player: its cards go on loading with no text.
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"other", "4,321"}), Not(Contains("-"))));
    EXPECT_THAT(buttons(), Not(Contains(AnyOf("onBtnNameChangeClick", "onBtnFbLoginClick"))));
    back();

    show("nobody");
    // Nothing can be shown for an unknown id, so confirming the error closes the profile too.
    tapAndWait("onBtnOk");
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(ProfileScreenTest, OnIosAppleSignsInAndOnlyExplainsTheWayOut) {
    // The system is chosen before the game starts, as the buttons depend on it.
    options.device.os = OsKind::Ios;
    openProfile();
    signIn("apple", "cancel");
    EXPECT_TRUE(shows("Connectivity Issue"));
    back();
    signIn("apple", "ada");
    EXPECT_TRUE(shows("successfully signed in with Apple"));
    back();
    // The app does not end an Apple sign-in by itself: the button opens an explanation, and
    // afterwards the account and its name are still there.
    tapAndWait("onBtnAppleLogoutClick");
    EXPECT_TRUE(shows("Stop using Apple ID"));
    back();
    EXPECT_THAT(texts(), IsSupersetOf({"ada", "Progress is Synced"}));
}

}  // namespace
}  // namespace solvary
