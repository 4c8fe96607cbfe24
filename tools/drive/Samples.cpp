/*
 * Builds ready-made data records, keyed by screen type, so that a screen can be opened without
 * first playing to the point where it would appear. sampleScreens() lists ordinary values, and
 * stressedSamples() starts from that map and replaces some records with extreme ones. A new screen
 * therefore needs an entry in the first function, and one in the second only if it shows numbers
 * or text that can grow. Both build a new map on every call.
 */
#include "drive/Samples.h"

#include "foundation/format/BigInt.h"
#include "foundation/state/Globals.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/BoardScreenData.h"
#include "shell/screens/data/DevScreenData.h"
#include "shell/screens/data/DialogData.h"
#include "shell/screens/data/GameScreenData.h"
#include "shell/screens/data/MetaScreenData.h"
#include "shell/screens/data/ServicesScreenData.h"
#include "shell/screens/data/SocialScreenData.h"

namespace solvary {

// The profile record takes the user id from the globals at the time of the call, so the user
// profile should be loaded before. Everything else is fixed here.
std::map<ScreenType, std::any> sampleScreens() {
    using enum ScreenType;
    // Shared by all records below that carry a milestone, so their numbers agree: the double-up
    // sample offers block 11, one below this milestone's 12.
    const MilestoneDef milestone{
        .blockExp = 12, .reward = 25, .duCost = 150, .offerMsg = "CONGRATULATIONS!", .status = 1};
    // Used twice, for the general popup and for the review screen.
    const PopUp review{PopUpType::APP_REVIEW, "RATE US", "Are you enjoying Solvary?", "RATE", "LATER"};
    // Used for both sizes of the info dialog, and its text again for the help screen.
    const InfoData info{"WELL PLAYED", "Three equal blocks that touch merge into one higher block."};

    // std::any gives its content back only as the exact type that was put in, so each entry must
    // hold the very record type that its screen reads; a wrong one compiles and fails only when it
    // is read. Lists inside a record belong together by position: in the block selection, block 12
    // costs 60 and block 16 costs 120, so both lists need the same length. The tuning lists are
    // held by shared pointers, so copies of that record share them.
    return {
        // shell
        {InfoDialog, info},
        {InfoDialogSmall, info},
        {HelpScreen, HelpScreenData{"HOW TO PLAY", info.infoText}},
        {InputDialogSmall, InputDialogData{"YOUR NAME", "Enter a name", 3, 25}},
        {ChoiceDialogSmallTwoBtns, ChoiceDialogSmallTwoBtnsData{"RESTART",
                                                                "Do you want to start a new game?",
                                                                {"NO", "YES"},
                                                                {ButtonColor::Green, ButtonColor::Red},
                                                                {Action(), Action()}}},
        {PowerupsHelpScreen, PowerupsHelpScreenData{}},
        {Loader, LoaderData{.txt = "Please wait"}},
        {PauseScreen, PauseScreenData{.time = 95}},

        // services
        {VideoAd, VideoAdData{.adPlacement = "Shop"}},
        {AdBreakScreen, AdBreakScreenData{}},
        {NotificationRewardScreen, NotificationRewardScreenData{}},
        {AdsPopup, AdsPopupData{.popupObj = review}},

        // board
        {PowerUpDestroyDialog, PowerUpDestroyDialogData{.maxExp = 12}},

        // social
        {Settings, SettingsData{}},
        {LeaderBoard, LeaderboardData{}},
        {Profile, ProfileData{globals().userProfile.userId}},
        {FBScreen, FBScreenData{"SIGN IN", "Sign in to keep your progress safe.", FBAction::LoginDialog}},
        {GDPRScreen, GDPRScreenData{[] { screens().popScreen(ScreenType::GDPRScreen); }}},
        {NameChangeScreen, NameChangeScreenData{}},
        {NameAndAvatarSelectionScreen, NameAndAvatarSelectionScreenData{}},

        // meta
        {DailyQuestScreen, DailyQuestScreenData{}},
        {DailyRewardManager, DailyRewardData{}},
        {DoubleUpScreen, DoubleUpScreenData{.blockExp = 11, .milestoneObj = milestone}},
        {BlockSelectionScreen, BlockSelectionScreenData{.blocksExp = {1, 10, 11, 12, 14, 15, 16},
                                                        .blocksCost = {0, 20, 40, 60, 80, 100, 120}}},
        {DiamondsColletionScreen, DiamondsColletionScreenData{{-400, 820}, {80, 80}, nullptr, 25}},
        {DiamondsAnimScreen, DiamondsAnimScreenData{.coinsAdded = 25}},
        {ShopManager, ShopData{}},
        {ReviewUsScreen, ReviewUsScreenData{.popupObj = review}},

        // game_screen
        {NewMileStoneAchievedScreen, NewMileStoneAchievedScreenData{12, milestone}},
        {NewBlockUnlockScreen, NewBlockUnlockScreenData{2, 8}},
        {OOMPowerupScreen, OOMPowerupScreenData{}},
        {GameOverScreen, GameOverScreenData{754, 128'450}},
        {NextGoalScreen, NextGoalScreenData{12, 13, milestone}},
        {TileEliminationScreen, TileEliminationScreenData{2, 8}},
        {GameShareDialog, GameShareScreenData{"128,450"}},
        {MiniMilestoneScreen, MiniMilestoneScreenData{12, milestone}},
        {MutiMergeInfoScreen, MutiMergeInfoScreenData{}},

        // devtools
        {DevDialogsTestScreen, DevDialogsTestScreenData{}},
        {GoogleSignInTest, DevDialogsTestScreenData{}},
        {DevDBScreen, DevDBScreenData{}},
        {DevGameScreen, DevGameScreenData{}},
        {IntTestScreen, IntTestScreenData{}},
        {DeveloperOptionScreen, DeveloperOptionScreenData{}},
        {DeveloperSoundScreen, DeveloperSoundScreenData{}},
        {DeveloperVibrationScreen, DeveloperVibrationScreenData{}},
        {DeveloperInputDialog, DeveloperInputDialogData{"TUNING",
                                                        {std::make_shared<std::vector<int>>(std::vector{1, 2, 3}),
                                                         std::make_shared<std::vector<int>>(std::vector{40, 30, 30})}}},
    };
}

// The result has the same keys as sampleScreens(), because every type replaced here is already
// listed there. Screens without an entry here keep their ordinary record.
std::map<ScreenType, std::any> stressedSamples() {
    using enum ScreenType;
    // Three digits for the block, four for the reward and five for the cost, to show whether the
    // layouts leave enough room.
    const MilestoneDef milestone{
        .blockExp = 999, .reward = 9999, .duCost = 99'999, .offerMsg = "CONGRATULATIONS!", .status = 1};
    // Forty nines are far beyond a 64-bit integer, which ends at 20 digits, so the score has to be
    // parsed from text.
    const BigInt score = BigInt::parse(std::string(40, '9'));

    auto samples = sampleScreens();
    // A map and not a bare braced list: the elements of an initializer list are const, and moving
    // from them would only copy. The temporary map lives until the loop ends.
    for (auto& [type, data] : std::map<ScreenType, std::any>{
             {PauseScreen, PauseScreenData{.time = 359'999}},
             {FBScreen,
              FBScreenData{"SIGN IN",
                           "- Keep your progress safe on every device\n- See how your friends are doing\n"
                           "- Show your picture on the leaderboards\n- Get back your game after a new install",
                           FBAction::LoginDialogLD}},
             {PowerUpDestroyDialog, PowerUpDestroyDialogData{.maxExp = 999}},
             {DoubleUpScreen, DoubleUpScreenData{.blockExp = 998, .milestoneObj = milestone}},
             {BlockSelectionScreen, BlockSelectionScreenData{.blocksExp = {1, 994, 995, 996, 997, 998, 999},
                                    .blocksCost = {0, 9999, 19'999, 29'999, 39'999, 49'999, 99'999}}},
             {DiamondsColletionScreen, DiamondsColletionScreenData{{-400, 820}, {80, 80}, nullptr, 99'999}},
             {DiamondsAnimScreen, DiamondsAnimScreenData{.coinsAdded = 99'999}},
             {NewMileStoneAchievedScreen, NewMileStoneAchievedScreenData{1000, milestone}},
             {NewBlockUnlockScreen, NewBlockUnlockScreenData{993, 999}},
             {GameOverScreen, GameOverScreenData{359'999, score}},
             {NextGoalScreen, NextGoalScreenData{999, -1, milestone}},
             {TileEliminationScreen, TileEliminationScreenData{993, 999}},
             {GameShareDialog, GameShareScreenData{score.toString()}},
             {MiniMilestoneScreen, MiniMilestoneScreenData{999, milestone}},
         }) {
        // Replaces the whole record and merges nothing. A field left out above gets its default
        // and not the value of the ordinary sample, so a stressed record has to repeat each field
        // that matters.
        samples[type] = std::move(data);
    }
    return samples;
}

}  // namespace solvary
