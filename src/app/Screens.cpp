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

// board

// social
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

// devtools

namespace solvary {
namespace {

constexpr ScreenFlags dialog{.isSmallScreen = true};
[[maybe_unused]] constexpr ScreenFlags fullScreen{};

}  // namespace

void registerScreens(ScreenCatalog& catalog) {
    // shell
    catalog.add<Loader>(ScreenType::Loader, dialog);
    catalog.add<InfoDialog>(ScreenType::InfoDialog, dialog);
    catalog.add<InfoDialogSmall>(ScreenType::InfoDialogSmall, dialog);
    catalog.add<HelpScreen>(ScreenType::HelpScreen, dialog);
    catalog.add<ChoiceDialogSmallTwoBtns>(ScreenType::ChoiceDialogSmallTwoBtns, dialog);
    catalog.add<InputDialogSmall>(ScreenType::InputDialogSmall, dialog);
    catalog.add<PowerupsHelpScreen>(ScreenType::PowerupsHelpScreen, dialog);
    catalog.add<PauseScreen>(ScreenType::PauseScreen, dialog);

    // services

    // board

    // social
    catalog.add<FBScreen>(ScreenType::FBScreen, dialog);

    // meta
    constexpr ScreenFlags selfAnimated{.isSmallScreen = true, .animationOff = true};
    constexpr ScreenFlags freshDialog{.isSmallScreen = true, .destroyIt = true};
    catalog.add<DailyQuestScreen>(ScreenType::DailyQuestScreen, fullScreen);
    catalog.add<DailyRewardManager>(ScreenType::DailyRewardManager, selfAnimated);
    catalog.add<DiamondsColletionScreen>(ScreenType::DiamondsColletionScreen, selfAnimated);
    catalog.add<DiamondsAnimScreen>(ScreenType::DiamondsAnimScreen, selfAnimated);
    catalog.add<DoubleUpScreen>(ScreenType::DoubleUpScreen,
                                {.isSmallScreen = true, .animationOff = true, .destroyIt = true});
    catalog.add<BlockSelectionScreen>(ScreenType::BlockSelectionScreen, freshDialog);
    catalog.add<ReviewUsScreen>(ScreenType::ReviewUsScreen, freshDialog);
    catalog.add<ShopManager>(ScreenType::ShopManager, {.isBannerAdOff = true});

    // game_screen

    // devtools
}

}  // namespace solvary
