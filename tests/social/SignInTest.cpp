/*
 * Plays sign-in, logout and gifts and checks that profile and game move between devices, accounts
 * and the cloud without being lost or mixed. By default the cloud is one database file beside the
 * devices' data folders, so a test can quit, switch to a fresh folder and still find what the
 * earlier device stored. Most steps are taps on screens, but some tests call the linking, gift and
 * sync singletons directly to act while a request is still under way. Many expected amounts build
 * on the 100 diamonds of a new profile.
 */
#include <filesystem>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"
#include "platform/local/LocalServices.h"
#include "platform/services/DocumentStore.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/SocialScreenData.h"
#include "social/CloudGameTest.h"
#include "social/gift/Gifts.h"
#include "social/signin/AccountLinking.h"
#include "social/signin/AppleTestLogins.h"
#include "social/signin/GoogleSignInManager.h"
#include "social/sync/ProfileSync.h"
#include "support/Clouds.h"

namespace solvary {
namespace {

const std::string providers[] = {"facebook", "google"};

class SignInTest : public CloudGameTest {
protected:
    // The path does not depend on the data folder, so changing devices leaves the cloud as it is.
    void SetUp() override { options.cloud = folder / "cloud.sqlite"; }

    // The seed is raised before it is used: from 1 it becomes 2 and the folder "device2". A new
    // seed together with an empty folder gives a new guest with another user id. The game quits
    // first, since the options apply to the next start.
    void moveToNewDevice() {
        quit();
        options.dataFolder = folder / ("device" + std::to_string(++options.seed));
        startAtHome();
    }

    /// Without the tutorial, which a sign-in that brings a game has to skip by itself.
    void startOwnGame(int highestBlock) {
        prefs().setInt("TutorialState", 10);
        // The saved game has to exist before the play button is tapped. Its board contains
        // highestBlock, the number by which later checks recognise this game.
        Economy::instance().generateSaveGame(highestBlock);
        enterGame();
    }

    void enterGame() {
        tap("OnBtnPlayClick");
        waitUntil([&] { return scene() == "Game"; });
        wait(3);
        // A continued game may open without the start screen, so the tap is made only where it is
        // possible.
        if (canTap("onStartScreenTap")) tap("onStartScreenTap");
        wait(3);
    }

    // Any name other than "facebook" is taken as Google. The wait covers a logout that succeeds as
    // well as one that fails, so callers can check either result at once.
    void signOut(const std::string& provider) {
        if (topScreen() != "Profile") open("Profile");
        tap(provider == "facebook" ? "onBtnFbLogoutClick" : "onBtnGoogleSignOutClick");
        wait(4);
    }

    // The address is the one the test account "ada" signs in with, which makes these profiles
    // candidates for it. Seven stars tell a restored profile from a new one with 100.
    static Json earlierProfile(const std::string& id, int maxExp, const std::string& loginType = "GOOGLE") {
        return {
            {"userId", id}, {"emailId", "ada@example.com"}, {"loginType", loginType}, {"maxExp", maxExp}, {"stars", 7}};
    }
};

class TwoDevices : public SignInTest, public WithEachCloud {};

TEST_P(TwoDevices, APlayerContinuesTheSameGameWithTheSameDiamonds) {
    options.cloud = cloudAt(options.cloud);
    startAtHome();
    // A profile already linked to this account would be brought back by the first sign-in and
    // replace the new game. The store has to be running before its backend can be cleared.
    removeProfiles(DocumentStore::instance().backend());

    for (const std::string& provider : providers) {
        SCOPED_TRACE(provider);
        moveToNewDevice();
        startOwnGame(9);
        earn(77);
        signIn(provider, "ada");
        EXPECT_TRUE(shows("Welcome\nada"));
        closeScreens();
        tap("onBtnLeaderboardClick");
        closeScreens();
        const Json left = state();
        // Without this, two boards that both lack the block could pass the comparison below.
        ASSERT_THAT(left["board"], testing::Contains(9));

        moveToNewDevice();
        // The second device must start as somebody else, or the matching user id at the end would
        // prove nothing about the sign-in.
        ASSERT_NE(state()["userId"], left["userId"]);
        signIn(provider, "ada");
        restart();
        enterGame();
        for (const char* field : {"userId", "diamonds", "board", "score"})
            EXPECT_EQ(state()[field], left[field]) << field;
    }
}

WITH_EACH_CLOUD(TwoDevices);

class GiftOnEachCloud : public SignInTest, public WithEachCloud {};

TEST_P(GiftOnEachCloud, OnlyAnAdministratorGrantsAGiftAndThePlayerTakesItOnce) {
    options.cloud = cloudAt(options.cloud);
    startAtHome();
    signIn("google", "gifted");
    closeScreens();
    const std::string id = profile().userId;
    // In this record -100 stands for an item that is not given, so only the 50 coins are on offer.
    const Json gift{{"coins", 50}, {"maxExp", -100}, {"isAddFree", -100}, {"gameRestore", -100}};
    if (GetParam() == "Hosted") {
        // On the hosted cloud the player's own access may not write gifts. The record is therefore
        // created with the master request, under the user id as its object id, where the game
        // looks for it.
        EXPECT_ANY_THROW(DocumentStore::instance().backend().set("UserDataRestore", id, gift.dump()));
        Json created = gift;
        created["objectId"] = id;
        ASSERT_TRUE(Http::instance().perform(masterRequest("POST", "classes/UserDataRestore", created.dump())).ok());
    } else {
        run("doc put UserDataRestore " + id + " " + gift.dump());
    }

    open("Profile");
    tap("onBtnGiftClick");
    wait(1);
    EXPECT_TRUE(shows("Congratulations! 50 diamonds awarded"));
    closeScreens();
    // The 100 diamonds of a new profile plus the 50 given. The record then holds -100 in all four
    // fields, so there is nothing left to take.
    EXPECT_EQ(profile().stars, 150);
    EXPECT_EQ(document("UserDataRestore", id).dump(),
              R"({"coins":-100,"gameRestore":-100,"isAddFree":-100,"maxExp":-100})");
}

WITH_EACH_CLOUD(GiftOnEachCloud);

TEST_F(SignInTest, TheAccountsFurthestProfileComesBack) {
    startAtHome();
    // Three of these belong to the Google account, with 20, 25 and 3, and the furthest stands
    // neither first nor last. The fourth has 30 but another login type, so it must not be chosen.
    putProfile(earlierProfile("near", 20));
    putProfile(earlierProfile("far", 25));
    putProfile(earlierProfile("other-provider", 30, "APPLE"));
    putProfile(earlierProfile("nearer", 3));

    signIn("google", "ada");
    closeScreens();
    restart();
    EXPECT_EQ(state()["userId"], "far");
    EXPECT_EQ(state()["diamonds"], 7);
}

TEST_F(SignInTest, TheSheetAsksForAnAccountAndTheGameRunsOnAfterIt) {
    startAtHome();
    open("FBScreen");
    // Sounds made while opening the screen are dropped, so the check below sees only those of the
    // login button.
    forgetReports();
    tap("onBtnLoginClick");
    // The dialog's buttons make no sound of their own.
    EXPECT_THAT(reportNames("sound"), testing::Not(testing::Contains("click")));
    tap("sheetCancel");
    waitForScreen("InfoDialog");
    EXPECT_TRUE(shows("FACEBOOK LOGIN FAILED"));
    back();
    EXPECT_THAT(screens(), testing::IsEmpty());

    open("FBScreen");
    tap("onBtnLoginClick");
    wait(1);
    type("Ada L.");
    tap("sheetSignIn");
    waitForScreen("InfoDialog");
    EXPECT_TRUE(shows("Welcome\nAda L."));
    // The login must come back from storage, both at the service and in the profile.
    restart();
    EXPECT_TRUE(facebook().isLoggedIn());
    EXPECT_EQ(profile().loginType, "FB");
}

TEST_F(SignInTest, AFailedSignInLeavesTheProfileAsItWas) {
    startAtHome();
    // A look-up that was made draws the day's quests afresh, whatever it found.
    const struct {
        const char *provider, *account, *service;
        // Tells whether the cloud was asked at all. The quest date is set to 0 before each attempt
        // and is null afterwards if a look-up was made. A cancelled sheet or a missing network
        // ends the attempt earlier. Google with a failing cloud is not among the cases because it
        // does change the profile; the next test covers it.
        bool redrawsQuests;
    } cases[] = {
        {"facebook", "cancel", "cloud ok", false}, {"google", "cancel", "cloud ok", false},
        {"facebook", "ada", "cloud fail", true},   {"facebook", "ada", "network off", false},
        {"google", "ada", "network off", false},
    };
    // A copy, not a reference: every attempt is compared with the profile as it was before the
    // first one.
    const UserProfile before = profile();
    const auto expectUnchanged = [&] {
        EXPECT_FALSE(shows("Welcome"));
        EXPECT_FALSE(facebook().isLoggedIn());
        EXPECT_EQ(LocalServices::instance().google.prompt.account(), "");
        EXPECT_EQ(std::tie(profile().loginType, profile().emailId, profile().facebookId, profile().firstName),
                  std::tie(before.loginType, before.emailId, before.facebookId, before.firstName));
        closeScreens();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        run("pref dailyQuestDt text 0");
        run(std::string("service ") + c.service);
        signIn(c.provider, c.account);
        EXPECT_EQ(run("pref dailyQuestDt")["value"].is_null(), c.redrawsQuests);
        expectUnchanged();
    }

    // Faults add up over the loop: the cloud has failed since the third case and the network has
    // been off since the fourth, so both have to be restored.
    run("service cloud ok");
    run("service network on");
    // A reply without a name counts as a failed sign-in, even though the id is there.
    LocalServices::instance().facebook.scriptedReply = {.body = R"({"id": "ada"})"};
    signIn("facebook", "ada");
    expectUnchanged();

    // A name that is there, though empty, is a name: the account is looked up and linked.
    LocalServices::instance().facebook.scriptedReply = {.body = R"({"id": "ada", "name": ""})"};
    signIn("facebook", "ada");
    EXPECT_TRUE(shows("Welcome"));
    EXPECT_EQ(std::tie(profile().loginType, profile().firstName), std::tie("FB", ""));
}

TEST_F(SignInTest, GoogleRecordsTheAccountBeforeItLooksAndAFailedLookUpLeavesItThere) {
    startAtHome();
    run("service cloud fail");
    signIn("google", "ada");
    EXPECT_EQ(run("pref dailyQuestDt")["value"], nullptr);
    // The account is signed out at the service again, while the profile keeps the type, address
    // and name it was given before the look-up.
    EXPECT_EQ(LocalServices::instance().google.prompt.account(), "");
    EXPECT_EQ(std::tie(profile().loginType, profile().emailId, profile().firstName),
              std::tie("GOOGLE", "ada@example.com", "ada"));
}

TEST_F(SignInTest, EachOpeningOfTheFacebookDialogStartsFromTheScenesLayout) {
    startAtHome();
    // A label that is absent or inactive counts as lying far below everything, so it loses against
    // one that is shown.
    const auto heightOf = [](const std::string& text) {
        for (const Label* label : stage().scene().findAll<Label>())
            if (label->text() == text && label->isActiveInHierarchy()) return label->worldPosition().y;
        return -10'000.f;
    };
    const auto open = [&](FBAction action) {
        ScreensManager::instance().pushScreen(ScreenType::FBScreen, FBScreenData{"SIGN IN", "Why", action});
        wait(1);
        const bool isButtonAbove = heightOf("Facebook Login") > heightOf("Why");
        back();
        wait(1);
        return isButtonAbove;
    };
    // The second action moves the button above the text. The third opening repeats the first
    // action and would still find the button there if the change outlived its dialog.
    EXPECT_FALSE(open(FBAction::LoginDialog));
    EXPECT_TRUE(open(FBAction::LoginDialogLD));
    EXPECT_FALSE(open(FBAction::LoginDialog));
}

TEST_F(SignInTest, LogoutWipesTheProfileOnlyOnceTheCloudHasIt) {
    startAtHome();
    for (const std::string& provider : providers) {
        SCOPED_TRACE(provider);
        signIn(provider, "ada");
        closeScreens();
        earn(50);
        const std::string userId = profile().userId;

        run("service cloud fail");
        // With the cloud failing, the profile cannot be stored, so the logout has to be given up:
        // same user, still 100 + 50 diamonds. The next attempt stores it and leaves a new guest
        // with 100, and signing in again brings back the 150.
        signOut(provider);
        // The Facebook dialog tells nothing of how its logout went.
        EXPECT_EQ(shows("Connectivity Issue"), provider == "google");
        closeScreens();
        EXPECT_EQ(state()["userId"], userId);
        EXPECT_EQ(state()["diamonds"], 150);

        run("service cloud ok");
        signOut(provider);
        closeScreens();
        EXPECT_NE(state()["userId"], userId);
        EXPECT_EQ(state()["diamonds"], 100);

        signIn(provider, "ada");
        closeScreens();
        EXPECT_EQ(state()["userId"], userId);
        EXPECT_EQ(state()["diamonds"], 150);
        // The next provider has to start from a guest, not from the profile just linked to this
        // one.
        moveToNewDevice();
    }
}

TEST_F(SignInTest, WhatIsEarnedWhileTheLogoutWaitsReachesTheCloudToo) {
    startAtHome();
    signIn("google", "ada");
    const std::string userId = profile().userId;
    // The logout is called directly because it is still waiting when earn() runs. The five
    // diamonds belong to the old profile, whose document must end at 105 although another user is
    // active by then.
    AccountLinking::instance().googleLogout({});
    earn(5);
    wait(1);
    EXPECT_NE(profile().userId, userId);
    EXPECT_EQ(document("UserProfile", userId)["stars"], 105);
}

TEST_F(SignInTest, AnAccountThatGivesWayToAnotherIsLeftInTheCloudFirst) {
    startAtHome();
    // This profile carries the Facebook id, so linking that account replaces the current one. The
    // 50 diamonds earned since the Google sign-in must be in the cloud before that happens, giving
    // 150.
    putProfile({{"userId", "bobs"}, {"facebookId", "bob"}, {"loginType", "FB"}});
    signIn("google", "ada");
    earn(50);
    const std::string userId = profile().userId;

    run("service facebook bob");
    AccountLinking::instance().linkFacebookUser({});
    wait(1);
    EXPECT_EQ(profile().userId, "bobs");
    EXPECT_EQ(document("UserProfile", userId)["stars"], 150);
}

TEST_F(SignInTest, AnOpenBoardNeverSavesItselfIntoTheProfileThatReplacedItsOwn) {
    startAtHome();
    startOwnGame(14);
    signIn("google", "ada");
    closeScreens();
    tap("onBtnLeaderboardClick");

    moveToNewDevice();
    startOwnGame(8);
    signIn("google", "ada");
    // The board with 8 is still open behind the dialogs when the profile with 14 arrives. Going to
    // the background before they are closed gives the old board its chance to save, and it must
    // not take it.
    background(10);
    closeScreens();
    wait(3);
    EXPECT_THAT(state()["board"], testing::Contains(14));
}

TEST_F(SignInTest, ASignInThatAQuitCutShortIsUndone) {
    startAtHome();
    run("service facebook ada");
    AccountLinking::instance().linkFacebookUser({});
    // Stops at the moment when Facebook is logged in but the profile is not linked yet. The
    // restart finds that mismatch and logs Facebook out.
    waitUntil([] { return facebook().isLoggedIn(); });
    restart();
    EXPECT_EQ(profile().loginType, "NA");
    EXPECT_FALSE(facebook().isLoggedIn());
}

TEST_F(SignInTest, AnAppleAccountLastsUntilItIsRevoked) {
    // The system is chosen before the start, as the options are read then.
    options.device.os = OsKind::Ios;
    startAtHome();
    signIn("apple", "ada");
    restart();
    wait(3);
    EXPECT_EQ(profile().loginType, "APPLE");

    // Nobody signs out here: the revocation alone has to reach the running game and clear the
    // login type and the address.
    LocalServices::instance().apple.revoke();
    wait(0.1);
    EXPECT_EQ(profile().loginType, "NA");
    EXPECT_EQ(profile().emailId, "");
}

TEST_F(SignInTest, LoggingOutInTheMiddleOfAGameStartsAGuestsOwnAndSigningInBringsItBack) {
    startAtHome();
    startOwnGame(14);
    signIn("facebook", "ada");
    closeScreens();
    // Taken while the game is open, so that board, dock and score can be compared field by field
    // after the guest's game has come between.
    const Json left = state();

    tap("onBtnProfileClick");
    waitForScreen("Profile");
    signOut("facebook");
    closeScreens();
    wait(3);
    EXPECT_THAT(state()["board"], testing::Not(testing::Contains(14)));
    EXPECT_EQ(state()["score"], "0");

    tap("onStartScreenTap");
    signIn("facebook", "ada");
    closeScreens();
    wait(3);
    for (const char* field : {"userId", "board", "dock", "score"}) EXPECT_EQ(state()[field], left[field]) << field;
}

TEST_F(SignInTest, ASignInThatEndsAfterThePlayerLeftStillSwitchesTheScene) {
    startAtHome();
    putProfile(earlierProfile("far", 5));
    // The stalled cloud keeps the look-up open while the player closes the profile screen. Its
    // answer comes only after the release below, when the home scene is in front and has to show
    // the seven stars of the profile found.
    for (const char* line : {"service google ada", "service cloud stall"}) run(line);
    tap("onBtnProfileClick");
    tap("onBtnGoogleSignInClick");
    closeScreens();
    run("service cloud ok");
    waitForScreen("InfoDialog");
    closeScreens();
    EXPECT_THAT(texts(), testing::Contains("7"));
}

TEST_F(SignInTest, TheAddressStaysOutOfTheLogAndTheCrashReports) {
    startAtHome();
    // Debug lines have to be on before the sign-in, or an address written only there would go
    // unnoticed.
    Log::instance().debugEnabled = true;
    const Owner listener;
    std::string logged;
    Log::instance().listen(listener, [&](LogLevel, std::string_view line) { (logged += line) += '\n'; });
    signIn("google", "ada@mail.example.org");
    GoogleSignInManager::instance().OnSignInSilently();
    wait(1);

    ASSERT_EQ(profile().emailId, "ada@mail.example.org");
    // Proves that the listener did receive the sign-in's lines; an empty log would pass the next
    // check as well. That check looks for a part of the domain, so a shortened address is found
    // too.
    EXPECT_THAT(logged, testing::HasSubstr("GoogleSignIn: Welcome"));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("mail.example")));
    for (const auto& report : reports("crash"))
        EXPECT_THAT(report.values.dump(), testing::Not(testing::HasSubstr("mail.example")));
}

TEST_F(SignInTest, WhatTheGameMakesIsForTheOwnersEyesAndWhatWasThereIsLeftAlone) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    // Kept as a copy, since the option is pointed at another folder further down.
    const fs::path made = options.dataFolder;
    startAtHome();
    signIn("google", "ada");
    quit();
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(made)) {
        SCOPED_TRACE(entry.path());
        EXPECT_EQ(entry.status().permissions(), entry.is_directory() ? owner_all : owner_read | owner_write);
        // The count guards against a folder that is empty or nearly so, where the loop would check
        // next to nothing.
        ++seen;
    }
    EXPECT_GT(seen, 4);
    EXPECT_EQ(fs::status(made).permissions(), owner_all);

    // As with `--data ~`: a folder of the player's, with a program and a folder of pictures in it.
    const fs::path home = folder / "home";
    const fs::path foreign[] = {home, home / "tool", home / "Images", home / "Images" / "cat.png"};
    fs::create_directories(home / "Images");
    files::write(home / "tool", "#!/bin/sh\n");
    files::write(home / "Images" / "cat.png", "a cat");
    // This is rwxr-xr-x, given to files and folders alike. It differs from what the game sets on
    // its own, so any change to the player's things shows.
    const auto open = owner_all | group_read | group_exec | others_read | others_exec;
    for (const fs::path& path : foreign) fs::permissions(path, open);
    options.dataFolder = home;
    startAtHome();
    quit();
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        SCOPED_TRACE(entry.path());
        const bool wasThere = std::ranges::count(foreign, entry.path()) > 0;
        EXPECT_EQ(entry.status().permissions(), wasThere               ? open
                                                : entry.is_directory() ? owner_all
                                                                       : owner_read | owner_write);
    }
    // The iterator visits only what lies inside a folder, so the folder itself needs its own
    // check.
    EXPECT_EQ(fs::status(home).permissions(), open);
}

TEST_F(SignInTest, TheShortCutsLinkWithoutALookUp) {
    options.settings = R"({"facebook": {"likePage": "https://example.org/like"}})";
    startAtHome();
    std::vector<int> answers;
    const auto note = [&](int status) { answers.push_back(status); };
    // The profile is read right after the call, without a wait: these logins are linked at once
    // and ask no cloud. Each of the first two calls answers with 100.
    apple_test_logins::withoutServerAppleLogin({.user = "apple.ada", .fullName = "Ada"}, note);
    EXPECT_EQ(profile().emailId + " " + profile().firstName, "apple.ada Ada");
    apple_test_logins::test_checkIfUserAlreadyAppleUser(100, std::nullopt, note);
    EXPECT_EQ(profile().emailId + " " + profile().loginType, "36963820 APPLE");
    EXPECT_THAT(answers, testing::ElementsAre(100, 100));
    // Emptied first, because the call before left the very value that is expected after the next
    // one.
    profile().emailId.clear();
    apple_test_logins::testAppleLogin();
    EXPECT_EQ(profile().emailId, "36963820");

    EXPECT_EQ(GoogleSignInManager::describe({.outcome = GoogleSignIn::Result::Outcome::Faulted, .errorMessage = "x"}),
              "Got Unexpected Exception?!?x");
    run("service google ada");
    GoogleSignInManager::instance().OnSignInSilently();
    GoogleSignInManager::instance().OnGamesSignIn();
    wait(1);
    EXPECT_EQ(LocalServices::instance().google.prompt.account(), "ada");

    run("service facebook ada");
    AccountLinking::instance().likeOnFacebook();
    wait(1);
    EXPECT_THAT(reportNames("link"), testing::ElementsAre("https://example.org/like"));
}

// The setup here replaces that of the base without calling it, so options.cloud keeps its default.
// These tests stay on one device.
class GiftTest : public SignInTest {
protected:
    void SetUp() override {
        startAtHome();
        signIn("google", "ada");
        closeScreens();
    }

    // The record is stored under the current user id before the profile screen opens, because
    // opening it is what has the gift read.
    void offer(const std::string& record) {
        run("doc put UserDataRestore " + profile().userId + " " + record);
        open("Profile");
    }

    // The text is compared, with its keys in alphabetical order. A gift that named only some items
    // must still end with all four at -100.
    bool isReset() {
        return document("UserDataRestore", profile().userId).dump() ==
               R"({"coins":-100,"gameRestore":-100,"isAddFree":-100,"maxExp":-100})";
    }
};

TEST_F(GiftTest, EachItemIsAnnouncedInTurnAndTheRestoredGameReplacesTheOpenOne) {
    // A game with 8 is open when the gift restores one with 17. As after a sign-in, the old board
    // must not save itself over the new one when the app goes to the background.
    startOwnGame(8);
    offer(R"({"coins": 50, "maxExp": 17, "gameRestore": 1, "isAddFree": 100})");
    ASSERT_TRUE(shows("Placeholder advert"));
    tap("onBtnGiftClick");
    // In the order in which a stack of them would be read, the last given on top.
    for (const char* message : {"AdFree Activated", "Game restored", "Congratulations! 50 diamonds awarded"}) {
        wait(1);
        EXPECT_TRUE(shows(message)) << message;
        back();
    }
    EXPECT_FALSE(shows("Placeholder advert"));
    background(10);
    closeScreens();
    wait(3);

    EXPECT_THAT(state()["board"], testing::Contains(17));
    EXPECT_EQ(state()["diamonds"], 150);
    EXPECT_EQ(profile().isAddFree, 100);
    EXPECT_TRUE(isReset());
}

TEST_F(GiftTest, AmountsAreTakenAsTheRecordGivesThem) {
    const struct {
        const char* record;
        int stars;
        bool restores;
    } cases[] = {
        {R"({"coins": -5})", 95, false},
        {R"({"coins": 2147483647})", 2147483647, false},
        {R"({"gameRestore": 1})", 100, false},
        {R"({"isAddFree": 7})", 100, false},
        {R"({"gameRestore": 1, "maxExp": 1001})", 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // All cases share one profile, so balance and saved game are put back before each. From
        // 100, a gift of -5 leaves 95, while the largest int gives just that number instead of
        // overflowing. A restore without maxExp brings no game.
        profile().stars = 100;
        profile().savedGame.clear();
        offer(c.record);
        tap("onBtnGiftClick");
        wait(1);
        while (topScreen() != "Profile") back();
        EXPECT_EQ(profile().stars, c.stars);
        EXPECT_EQ(!profile().savedGame.empty(), c.restores);
        EXPECT_TRUE(isReset());
        closeScreens();
    }
    // A record that cannot be read offers nothing.
    offer(R"({"coins": [9]})");
    EXPECT_FALSE(canTap("onBtnGiftClick"));
}

TEST_F(GiftTest, AGiftIsGivenOnceEvenWhenItsResetFails) {
    const auto takeWhileTheCloudFails = [&] {
        offer(R"({"coins": 50})");
        run("service cloud fail");
        // The restart follows the tap directly: the diamonds are already given, but the record in
        // the cloud still offers them.
        tap("onBtnGiftClick");
        restart();
        EXPECT_FALSE(isReset());
    };
    takeWhileTheCloudFails();
    // Opening the profile finds a gift that was already taken, so it offers no button and makes up
    // for the failed reset.
    open("Profile");
    EXPECT_FALSE(canTap("onBtnGiftClick"));
    EXPECT_TRUE(isReset());
    closeScreens();

    // The same gift may be given anew, and a logout does not forget that it was taken.
    takeWhileTheCloudFails();
    AccountLinking::instance().googleLogout({});
    wait(1);
    signIn("google", "ada");
    EXPECT_TRUE(isReset());
    // 100 and two gifts of 50. Giving the second one again after the sign-in would make 250.
    EXPECT_EQ(profile().stars, 200);
}

TEST_F(GiftTest, AppliedInSilenceARestoreOnlyRaisesTheBestBlock) {
    offer(R"({"coins": 50, "maxExp": 17, "gameRestore": 1})");
    // The gift is read in the background, and applying it needs the record to have arrived.
    waitUntil([] { return Gifts::instance().getRestoreData().has_value(); });
    const UserProfile before = profile();
    // The second call must add nothing: the balance rises by 50 once. The best block becomes 17,
    // but the saved game stays as it was.
    for (int attempt = 0; attempt < 2; ++attempt) Gifts::instance().ApplyUserGift();
    wait(1);
    EXPECT_EQ(profile().stars, before.stars + 50);
    EXPECT_EQ(profile().maxExp, 17);
    EXPECT_EQ(profile().savedGame, before.savedGame);
    EXPECT_TRUE(isReset());
    // Given once, and still known until the next read.
    EXPECT_TRUE(Gifts::instance().getRestoreData().has_value());

    std::string cloudUser;
    ProfileSync::instance().writeDocument();
    // The answer comes later, so it is kept in cloudUser and compared after the wait.
    ProfileSync::instance().GetUserProfileFromCloud([&](const auto& found) { cloudUser = found.value().userId; });
    wait(1);
    EXPECT_EQ(cloudUser, before.userId);
}

}  // namespace
}  // namespace solvary
