/*
 * Fills the catalogue that links a screen type to the class that is built for it and to the flags
 * it is shown with. Five named flag sets cover nearly all screens, so a screen's behaviour is
 * changed by giving it another set, or by writing flags in place as the shop does. Nothing is
 * opened here; the table has to be complete before the first scene loads, because code elsewhere
 * asks for screens by type alone.
 */
#include "app/Screens.h"

// shell
#include "shell/dialogs/ChoiceDialogSmallTwoBtns.h"
#include "shell/dialogs/HelpScreen.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/InputDialogSmall.h"
#include "shell/dialogs/Loader.h"
#include "shell/dialogs/PowerupsHelpScreen.h"
#include "shell/pause/PauseScreen.h"

// services
#include "services/screens/AdBreakScreen.h"
#include "services/screens/AdsPopup.h"
#include "services/screens/NotificationRewardScreen.h"
#include "services/screens/VideoAd.h"

// board
#include "board/powerups/PowerUpDestroyDialog.h"

// social
#include "social/leaderboard/LeaderBoardScreen.h"
#include "social/profile/NameAndAvatarSelectionScreen.h"
#include "social/profile/NameChangeScreen.h"
#include "social/profile/Profile.h"
#include "social/settings/GDPRScreen.h"
#include "social/settings/Settings.h"
#include "social/signin/FBScreen.h"

// meta
#include "meta/offers/BlockSelectionScreen.h"
#include "meta/offers/DoubleUpScreen.h"
#include "meta/quests/DailyQuestScreen.h"
#include "meta/review/ReviewUsScreen.h"
#include "meta/rewards/DailyRewardManager.h"
#include "meta/rewards/DiamondsAnimScreen.h"
#include "meta/rewards/DiamondsColletionScreen.h"
#include "meta/shop/ShopManager.h"

// game_screen
#include "game_screen/screens/GameOverScreen.h"
#include "game_screen/screens/GameShareDialog.h"
#include "game_screen/screens/MiniMilestoneScreen.h"
#include "game_screen/screens/MutiMergeInfoScreen.h"
#include "game_screen/screens/NewBlockUnlockScreen.h"
#include "game_screen/screens/NewMileStoneAchievedScreen.h"
#include "game_screen/screens/NextGoalScreen.h"
#include "game_screen/screens/OOMPowerupScreen.h"
#include "game_screen/screens/TileEliminationScreen.h"

// devtools
#include "devtools/screens/DevDBScreen.h"
#include "devtools/screens/DevDialogsTestScreen.h"
#include "devtools/screens/DevGameScreen.h"
#include "devtools/screens/DeveloperInputDialog.h"
#include "devtools/screens/DeveloperOptionScreen.h"
#include "devtools/screens/DeveloperSoundScreen.h"
#include "devtools/screens/DeveloperVibrationScreen.h"
#include "devtools/screens/GoogleSignInTest.h"
#include "devtools/screens/IntTestScreen.h"

namespace solvary {
namespace {

// Flags that a set does not name keep the defaults of `ScreenFlags`. Designated initialisers must
// follow the order in which the struct declares its members, so a flag added to a set has to go in
// its proper place.
constexpr ScreenFlags dialog{.isSmallScreen = true};
// Names no flag at all, so a change to the defaults in `ScreenFlags` reaches each screen
// registered with this set.
constexpr ScreenFlags fullScreen{};
// Differs from `dialog` in `animationOff` alone. A screen moved from one set to the other gains or
// loses the common opening and closing animation, so its own animation has to be added or dropped
// with it.
constexpr ScreenFlags selfAnimated{.isSmallScreen = true, .animationOff = true};
// With `destroyIt` a screen does not outlive its closing, and the next opening builds a new
// object. State kept in its members is therefore gone by then; what must survive belongs
// elsewhere.
constexpr ScreenFlags freshDialog{.isSmallScreen = true, .destroyIt = true};
// Joins both exceptions: the screen animates itself and is also built anew each time.
constexpr ScreenFlags freshSelfAnimated{.isSmallScreen = true, .animationOff = true, .destroyIt = true};

}  // namespace

// Type and class share one name in each entry but one: `ScreenType::LeaderBoard` is answered by
// `LeaderBoardScreen`. A new screen needs its header above, a value in `ScreenType` and an entry
// here.
void registerScreens(ScreenCatalog& catalog) {
    // shell
    catalog.add<Loader>(ScreenType::Loader, dialog);
    catalog.add<InfoDialog>(ScreenType::InfoDialog, dialog);
    // This class has no include of its own above; its declaration arrives with another of the
    // headers.
    catalog.add<InfoDialogSmall>(ScreenType::InfoDialogSmall, dialog);
    catalog.add<HelpScreen>(ScreenType::HelpScreen, dialog);
    catalog.add<ChoiceDialogSmallTwoBtns>(ScreenType::ChoiceDialogSmallTwoBtns, dialog);
    catalog.add<InputDialogSmall>(ScreenType::InputDialogSmall, dialog);
    catalog.add<PowerupsHelpScreen>(ScreenType::PowerupsHelpScreen, dialog);
    catalog.add<PauseScreen>(ScreenType::PauseScreen, dialog);

    // services
    catalog.add<AdBreakScreen>(ScreenType::AdBreakScreen, dialog);
    catalog.add<AdsPopup>(ScreenType::AdsPopup, dialog);
    catalog.add<NotificationRewardScreen>(ScreenType::NotificationRewardScreen, dialog);
    catalog.add<VideoAd>(ScreenType::VideoAd, dialog);

    // board
    catalog.add<PowerUpDestroyDialog>(ScreenType::PowerUpDestroyDialog, selfAnimated);

    // social
    catalog.add<LeaderBoardScreen>(ScreenType::LeaderBoard, fullScreen);
    catalog.add<Settings>(ScreenType::Settings, fullScreen);
    catalog.add<Profile>(ScreenType::Profile, fullScreen);
    catalog.add<GDPRScreen>(ScreenType::GDPRScreen, dialog);
    catalog.add<NameChangeScreen>(ScreenType::NameChangeScreen, dialog);
    catalog.add<NameAndAvatarSelectionScreen>(ScreenType::NameAndAvatarSelectionScreen, dialog);
    // The only screen of this group that is not kept between openings.
    catalog.add<FBScreen>(ScreenType::FBScreen, freshDialog);

    // meta
    catalog.add<DailyQuestScreen>(ScreenType::DailyQuestScreen, fullScreen);
    catalog.add<DailyRewardManager>(ScreenType::DailyRewardManager, selfAnimated);
    catalog.add<DiamondsColletionScreen>(ScreenType::DiamondsColletionScreen, selfAnimated);
    catalog.add<DiamondsAnimScreen>(ScreenType::DiamondsAnimScreen, selfAnimated);
    catalog.add<DoubleUpScreen>(ScreenType::DoubleUpScreen, freshSelfAnimated);
    catalog.add<BlockSelectionScreen>(ScreenType::BlockSelectionScreen, freshDialog);
    catalog.add<ReviewUsScreen>(ScreenType::ReviewUsScreen, freshDialog);
    // Written in place because no named set turns the banner off. The other flags stay at their
    // defaults, so apart from the banner it behaves like a `fullScreen` entry.
    catalog.add<ShopManager>(ScreenType::ShopManager, {.isBannerAdOff = true});

    // game_screen: the game-over screen and its offer count on being built anew for each opening
    catalog.add<GameOverScreen>(ScreenType::GameOverScreen, freshSelfAnimated);
    catalog.add<GameShareDialog>(ScreenType::GameShareDialog, selfAnimated);
    catalog.add<MiniMilestoneScreen>(ScreenType::MiniMilestoneScreen, selfAnimated);
    catalog.add<MutiMergeInfoScreen>(ScreenType::MutiMergeInfoScreen, selfAnimated);
    catalog.add<NewBlockUnlockScreen>(ScreenType::NewBlockUnlockScreen, selfAnimated);
    catalog.add<NewMileStoneAchievedScreen>(ScreenType::NewMileStoneAchievedScreen, selfAnimated);
    catalog.add<NextGoalScreen>(ScreenType::NextGoalScreen, selfAnimated);
    // Carries `destroyIt` like the game-over screen, but leaves `animationOff` alone and so keeps
    // the common animation.
    catalog.add<OOMPowerupScreen>(ScreenType::OOMPowerupScreen, freshDialog);
    catalog.add<TileEliminationScreen>(ScreenType::TileEliminationScreen, selfAnimated);

    // devtools
    catalog.add<DevDialogsTestScreen>(ScreenType::DevDialogsTestScreen, fullScreen);
    catalog.add<GoogleSignInTest>(ScreenType::GoogleSignInTest, fullScreen);
    catalog.add<DevDBScreen>(ScreenType::DevDBScreen, fullScreen);
    catalog.add<DevGameScreen>(ScreenType::DevGameScreen, dialog);
    catalog.add<IntTestScreen>(ScreenType::IntTestScreen, fullScreen);
    catalog.add<DeveloperOptionScreen>(ScreenType::DeveloperOptionScreen, dialog);
    catalog.add<DeveloperSoundScreen>(ScreenType::DeveloperSoundScreen, dialog);
    catalog.add<DeveloperVibrationScreen>(ScreenType::DeveloperVibrationScreen, dialog);
    catalog.add<DeveloperInputDialog>(ScreenType::DeveloperInputDialog, dialog);
}

}  // namespace solvary
