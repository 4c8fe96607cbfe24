/*
 * Translates screen types to names and back through one constant table. Both look-ups walk it from
 * the top and take the first match. They differ on a miss: one answers with the text "Unknown",
 * the other with an empty optional. A screen type that is missing from the table can still be
 * pushed, but its name is "Unknown" and no text leads to it.
 */
#include "shell/screens/ScreenType.h"

#include <utility>

namespace solvary {
namespace {

// Takes the value and its text from one token, so the two cannot drift apart: `NAMED(Profile)`
// pairs `ScreenType::Profile` with "Profile". Renaming an enumerator therefore changes its text
// too, and text kept elsewhere under the old name stops matching.
#define NAMED(type) std::pair(ScreenType::type, std::string_view(#type))
constexpr std::pair<ScreenType, std::string_view> names[] = {
    NAMED(Settings),
    NAMED(LeaderBoard),
    NAMED(GameOverScreen),
    NAMED(Loader),
    NAMED(InfoDialog),
    NAMED(FBScreen),
    NAMED(Profile),
    NAMED(PublicPolicy),
    NAMED(ChoiceDialogSmallTwoBtns),
    NAMED(InputDialogSmall),
    NAMED(ThemeEditor),
    NAMED(DeveloperScreen),
    NAMED(ChoiceDialog),
    NAMED(DeveloperInputDialog),
    NAMED(ShopManager),
    NAMED(VideoAd),
    NAMED(GameOver8xScreen),
    NAMED(NewLifeScreen),
    NAMED(DailyRewardManager),
    NAMED(ChoiceDialogSmallSingleBtn),
    NAMED(InfoDialogSmall),
    NAMED(AdBreakScreen),
    NAMED(AdsPopup),
    NAMED(ChoiceDialogVariHeight),
    NAMED(GDPRScreen),
    NAMED(NextGoalScreen),
    NAMED(TileEliminationScreen),
    NAMED(DeveloperOptionScreen),
    NAMED(DeveloperSoundScreen),
    NAMED(DeveloperVibrationScreen),
    NAMED(MiniMilestoneScreen),
    NAMED(DiamondsColletionScreen),
    NAMED(BlockSelectionScreen),
    NAMED(GameShareDialog),
    NAMED(PowerUpDestroyDialog),
    NAMED(ThemeSelector),
    NAMED(BackgroundSelectorScreen),
    NAMED(HelpScreen),
    NAMED(PlayHelpScreen),
    NAMED(PowerupsHelpScreen),
    NAMED(ScoringHelpScreen),
    NAMED(DailyGiftScreen),
    NAMED(DevDialogsTestScreen),
    NAMED(MutiMergeInfoScreen),
    NAMED(PauseScreen),
    NAMED(NewMileStoneAchievedScreen),
    NAMED(DiamondsAnimScreen),
    NAMED(NewBlockUnlockScreen),
    NAMED(NameChangeScreen),
    NAMED(FortuneWheelScreen),
    NAMED(DailyQuestScreen),
    NAMED(DailyRewardScreen),
    NAMED(BlockDoubleUpSreen),
    NAMED(CardsCollectionSubMenu),
    NAMED(CardCollectionCardView),
    NAMED(CardCollectionCardPopup),
    NAMED(RateUsScreen),
    NAMED(NameAndAvatarSelectionScreen),
    NAMED(DevDBScreen),
    NAMED(DevGameScreen),
    NAMED(DoubleUpScreen),
    NAMED(GoogleSignInTest),
    NAMED(OOMPowerupScreen),
    NAMED(VideoOfferScreen),
    NAMED(X2PremiumScreen),
    NAMED(ThemeSelectorScreen),
    NAMED(BackgroundBuyScreen),
    NAMED(BackgroundLoader),
    NAMED(NotificationRewardScreen),
    NAMED(ReviewUsScreen),
    NAMED(IntTestScreen),
};
#undef NAMED

}  // namespace

// The view points into a string literal, so it stays valid for the whole run and callers may keep
// it.
std::string_view nameOf(ScreenType type) {
    for (const auto& [candidate, name] : names)
        if (candidate == type) return name;
    return "Unknown";
}

// The match is exact, case included: "Settings" is found and "settings" is not. "Unknown" has no
// entry, so the fallback of `nameOf` does not translate back.
std::optional<ScreenType> screenTypeNamed(std::string_view name) {
    for (const auto& [type, candidate] : names)
        if (candidate == name) return type;
    return std::nullopt;
}

}  // namespace solvary
