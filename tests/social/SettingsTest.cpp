/*
 * Drives the settings screen by simulated taps and checks what reaches the profile, the cloud
 * document, the stored preferences and the reports kept by the local platform. Most data actions
 * pass through a confirmation, a wait under the loader and a result dialog, which has to be
 * dismissed before the next entry can be tapped. Service faults are switched on by commands and
 * last until another command lifts them, so the order of commands, taps and waits decides which
 * request fails.
 */
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/engine/Stage.h"
#include "platform/local/LocalServices.h"
#include "shell/Economy.h"
#include "social/SocialScreenTest.h"
#include "social/profile/Profile.h"
#include "social/settings/GDPRScreen.h"
#include "social/settings/Settings.h"

namespace solvary {
namespace {

using namespace testing;

class SettingsTest : public SocialScreenTest {
protected:
    // The preference is set before the settings button is tapped, so the screen already finds it
    // when it opens. With false it is left untouched, for tests that check which buttons are
    // offered.
    void openSettings(bool privacyApplies = true) {
        startAtHome();
        if (privacyApplies) prefs().setInt("CCPA", 100);
        tapAndWait("onBtnSettingsClick");
    }

    void tapEntry(const std::string& type, double seconds = 0.6) { tapAndWait("onSettingsItemClick:" + type, seconds); }
    // Six seconds are enough for the cloud to answer and the result dialog to appear. Tests that
    // look at the loader in between make the two taps themselves, with a shorter wait.
    void confirm(const std::string& type) {
        tapEntry(type);
        tapAndWait("onBtn1Click", 6);
    }
};

TEST_F(SettingsTest, SwitchesTakeEffectAndAreStored) {
    openSettings();
    // Each switch is tapped once, so true, false, false after the restart means that music began
    // off and the other two on.
    for (const auto* entry : {"Music", "Sound_Effects", "Vibration"}) tapEntry(entry);
    EXPECT_EQ(platform().audio.music, "music");
    restart();
    const auto& settings = globals().gameSettings;
    EXPECT_THAT((std::vector{settings.music, settings.sounds, settings.vibrate}), ElementsAre(true, false, false));
}

TEST_F(SettingsTest, LinksOpenAndASocialPageFallsBackToTheWeb) {
    options.settings = R"({"links": {"webHost": "https://example.org", "supportMail": "help@example.org",
                                     "twitter": "https://example.org/us", "twitterAccountId": "42"}})";
    openSettings();
    tapEntry("Follow_Insta");  // Without an address: the platform opens nothing.
    tapEntry("Terms");
    tapEntry("Contact_Us");
    // Two seconds in the foreground count as a failure to open the app, so the web page follows.
    // The second tap goes to the background in time, which is why the app address stands last with
    // no web address after it.
    tapEntry("Follow_Twitter", 2);
    tapEntry("Follow_Twitter");
    background(5);
    wait(2);
    EXPECT_THAT(reportNames("link"),
                ElementsAre("https://example.org/games/terms_service.html",
                            StartsWith("mailto:help@example.org?subject=User%20feedback%20on%20%20Solvary%20v2.5.3"),
                            "twitter://user?user_id=42", "https://example.org/us", "twitter://user?user_id=42"));
}

TEST_F(SettingsTest, TheResetWorksFromTheHomeScreen) {
    startAtHome();
    Economy::instance().generateSaveGame(12);
    openSettings();
    confirm("GameReset");
    EXPECT_EQ(scene(), "Home");
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(profile().savedGame, "");
    EXPECT_THAT(reportNames("analytics"), Contains("Game_Reset"));
}

TEST_F(SettingsTest, WithoutPrivacyRulesOnlyDeletionIsOfferedAlsoToAHiddenPlayer) {
    for (const int hideMe : {-100, 100}) {
        startAtHome();
        // Elsewhere in these tests 100 is a hidden player and -100 a visible one; both must see
        // the same single data button.
        profile().hideMe = hideMe;
        openSettings(false);
        EXPECT_THAT(buttons(),
                    AllOf(Contains(EndsWith("_Your_Data")).Times(1), Contains(EndsWith("Delete_Your_Data")),
                          Not(Contains(EndsWith("Consent"))), Not(Contains("onBtnPrivacyPolicySettingsClick"))))
            << hideMe;
        back();
    }
}

TEST_F(SettingsTest, HidingReachesTheCloudAtOnceOrIsTakenBack) {
    openSettings();
    tapEntry("Hide_Your_Data");
    // One second is long enough for the write but not for the loader to go, so the document can be
    // checked while the screens are still locked.
    tapAndWait("onBtn1Click", 1);
    EXPECT_EQ(ownDocument()["hideMe"], 100);
    back();
    EXPECT_EQ(topScreen(), "Loader") << "the screens are locked meanwhile";
    wait(3);
    EXPECT_TRUE(shows("Visibility disabled!"));
    tap("onBtn1Click");

    run("service cloud fail");
    // The same entry now asks to be shown again. The failed write has to put the profile back from
    // -100 to 100.
    confirm("Hide_Your_Data");
    EXPECT_TRUE(shows("Connectivity Issue"));
    tapAndWait("onBtn1Click");
    EXPECT_EQ(profile().hideMe, 100);
    EXPECT_TRUE(shows("Show Your Data"));
    EXPECT_THAT(screens(), ElementsAre("Settings"));
}

TEST_F(SettingsTest, ConsentTurnsOffAndOnAgain) {
    openSettings();
    for (const int expected : {-100, 100}) {
        confirm("Turn_Off_Consent");
        EXPECT_EQ(profile().adConsent, expected);
        EXPECT_TRUE(shows(expected > 0 ? "turned ON Successfully" : "turned OFF Successfully"));
        tap("onBtn1Click");
    }
    // Two confirmations were made, but only the one that turned consent off reports this event.
    EXPECT_THAT(reportNames("analytics"), Contains("Consent_OFF").Times(1));
}

TEST_F(SettingsTest, TheExportIsAlwaysWrittenButSharedOnlyOnline) {
    openSettings();
    profile().firstName = "Robin";
    setBestScore(1200);
    run("service network off");
    confirm("Request_Your_Data");
    EXPECT_TRUE(shows("Data Fetch Request Failed!"));
    EXPECT_THAT(reports("share"), IsEmpty());
    // The file is compared whole although nothing was shared, so a changed label, order or default
    // shows up here.
    EXPECT_EQ(files::read(dataPath("user_data.txt")),
              "Name: Robin\nEmail Id: NA\nFacebook Id: None\nuserId: " + profile().userId +
                  "\nTotal Score: 1200\nCurrent Score: 0\nMax Tile: 0\nTotal Diamonds: 100\nDaily Rewards Claimed: 0\n"
                  "Country: United States\nGame Version: 253\nOS: android\nAd - Free: No\n"
                  "Game Install Date/ Time: 2026-03-02 10:00:00");

    tap("onBtnOk");
    run("service network on");
    tapEntry("Request_Your_Data");
    // After one second the loader is still up. Here, unlike while hiding, back closes it and the
    // export continues behind the settings.
    tapAndWait("onBtn1Click", 1);
    back();
    EXPECT_THAT(screens(), ElementsAre("Settings")) << "the loader can be left";
    tapEntry("Turn_Off_Consent");
    tapAndWait("onBtn1Click", 5);
    EXPECT_THAT(reports("share"), SizeIs(1)) << "and the export still goes out, also beside another action";
}

TEST_F(SettingsTest, DeletionBlocksTheGameOnlyOnceTheDocumentIsGoneForGood) {
    openSettings();
    wait(20);
    run("service cloud fail");
    confirm("Delete_Your_Data");
    EXPECT_TRUE(shows("Connectivity Issue"));
    tapAndWait("onBtn1Click", 15);
    EXPECT_THAT(screens(), ElementsAre("Settings"));

    run("service cloud ok");
    EXPECT_FALSE(ownDocument().is_null());
    confirm("Delete_Your_Data");
    EXPECT_TRUE(shows("deleted permanently"));

    // Three days are given in seconds. The block has to outlast the restart, and nothing that runs
    // afterwards may write the document anew.
    restart(3 * 24 * 3600);
    background(60);
    wait(30);
    EXPECT_TRUE(shows("deleted permanently"));
    EXPECT_TRUE(ownDocument().is_null());
}

TEST_F(SettingsTest, ASilentCloudTimesOutAndOnlyALateDeletionStillCounts) {
    openSettings();
    // With the 6 seconds inside confirm(), the loader is still there after 14 seconds and the
    // error has come by 16. Only then is the cloud released, so its answer arrives after the
    // player was told of the failure.
    const auto timeOut = [&](const char* entry) {
        run("service cloud stall");
        confirm(entry);
        wait(8);
        EXPECT_EQ(topScreen(), "Loader");
        wait(2);
        EXPECT_TRUE(shows("Connectivity Issue"));
        tapAndWait("onBtn1Click");
        EXPECT_THAT(screens(), ElementsAre("Settings"));
        run("service cloud ok");
        wait(1);
    };
    timeOut("Hide_Your_Data");
    EXPECT_EQ(profile().hideMe, -100);
    EXPECT_EQ(ownDocument()["hideMe"], -100);

    timeOut("Delete_Your_Data");
    EXPECT_TRUE(shows("deleted permanently"));
    EXPECT_TRUE(ownDocument().is_null());
}

TEST_F(SettingsTest, InTheConsentRegionTheAdvertServiceAsksForItself) {
    startAtHome();
    LocalServices::instance().mediation.geography = ConsentGeography::Gdpr;
    openSettings(false);
    EXPECT_THAT(buttons(), AllOf(Contains(EndsWith("_Your_Data")).Times(3), Not(Contains(EndsWith("Consent")))));
    // The advert service's sheet is left open for a short and a long while; denying must lead back
    // to the settings either way.
    for (const double hesitation : {1, 10}) {
        tapAndWait("onBtnPrivacyPolicySettingsClick", hesitation);
        tapAndWait("sheetDeny");
        EXPECT_THAT(screens(), ElementsAre("Settings"));
    }
}

TEST_F(SettingsTest, ACopiedTextIsConfirmedAndOnlyAWatchedVideoPays) {
    openSettings();
    auto& settings = *stage().scene().findAll<Settings>().at(0);
    tap("onBtnVersionClick");
    EXPECT_EQ(device().clipboard(), "Version 2.5.3");
    // The waits add up to 1.9 and then 2.4 seconds, on either side of the two seconds shown plus a
    // quarter to fade.
    wait(1.9);
    EXPECT_TRUE(shows("Text copied to clipboard")) << "for two seconds";
    wait(0.5);
    EXPECT_FALSE(shows("Text copied to clipboard")) << "then gone within a quarter";

    const int before = profile().stars;
    // Both outcomes are added to the same balance, so a single reward in the total proves that the
    // unwatched video paid nothing.
    for (const bool watched : {false, true}) settings.onVideoPop(watched);
    EXPECT_EQ(profile().stars, before + globals().gameEconmy.rewardRv.hints);
}

TEST_F(SettingsTest, TheConsentDialogAndTheProfileCanGrowIntoSight) {
    startAtHome();
    open("GDPRScreen");
    // The animation is started by hand. Until it has grown far enough, the buttons must not take a
    // tap.
    stage().scene().findAll<GDPRScreen>().at(0)->initAnim();
    EXPECT_FALSE(canTap("onBtnAcceptClick"));
    wait(1);
    tapAndWait("onBtnAcceptClick");

    open("Profile");
    stage().scene().findAll<Profile>().at(0)->initAnim();
    EXPECT_FALSE(canTap("onBtnNameChangeClick"));
    wait(1);
    EXPECT_TRUE(canTap("onBtnNameChangeClick"));
}

}  // namespace
}  // namespace solvary
