/*
 * Gives the screens one shared way to show diamonds and to offer more of them. Nothing is stored
 * here: the balance comes from the profile in the globals, and the other calls push a screen, ask
 * the advert service or hand a grant to Economy. Showing a video and paying for it are separate
 * calls, joined by the caller through the callback of showVideo.
 */
#include "shell/Diamonds.h"

#include <string>

#include "foundation/events/EventBusManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/engine/Label.h"
#include "shell/Economy.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/home/HomeUIManager.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary::diamonds {

void showBalance(Label& label) {
    label.setText(std::to_string(globals().userProfile.stars));
}

namespace {

void flyTo(const Rect& icon, Label& counter, int amount, Action onEnd) {
    screens().pushScreen(ScreenType::DiamondsColletionScreen,
                         DiamondsColletionScreenData{.topBannerCoinPos = icon.centre(),
                                                     .topBannerCoinSize = icon.size(),
                                                     .coinText = counter,
                                                     .coinsAdded = amount,
                                                     .onPop = std::move(onEnd)});
}

}  // namespace

void showCollection(int amount, Label& spareCounter, Action onEnd) {
    if (HomeUIManager* home = HomeUIManager::find()) {
        return flyTo(home->diaImage().worldRect(), home->diaText(), amount, std::move(onEnd));
    }
    // Without a home screen the game's counter is tried next, and the spare one only after that.
    showCollectionInGame(amount, spareCounter, std::move(onEnd));
}

void showCollectionInGame(int amount, Label& spareCounter, Action onEnd) {
    if (GameHud* hud = GameHud::find()) {
        return flyTo(hud->coinImage().worldRect(), hud->coinText(), amount, std::move(onEnd));
    }
    // Stands in for a counter's icon, so that flyTo works the same way without a head-up display.
    constexpr Rect corner = Rect::around(Vec2{-4.7f, 9} * worldUnit, {100, 100});
    flyTo(corner, spareCounter, amount, std::move(onEnd));
}

void openShop(Action onPop) {
    screens().pushScreen(ScreenType::ShopManager, ShopData{.onPop = std::move(onPop)});
}

bool isVideoOnOffer() {
    return Adverts::instance().isRewardedVideoAvailable() && Utillites::isInternetAvailable();
}

void onVideoChange(const Owner& owner, const Action& action) {
    // One action serves both events and is not told which occurred, so it has to query
    // isVideoOnOffer itself. A change of connection alone does not run it.
    for (const EvtType event : {EvtType::VideoAdLoaded, EvtType::VideoAdExpired})
        EventBusManager::subscribe(event, owner, action);
}

void showVideo(std::string placement, std::function<void(bool)> onPop) {
    screens().pushScreen(ScreenType::VideoAd,
                         VideoAdData{.onPop = std::move(onPop), .adPlacement = std::move(placement)});
}

void grantVideoReward(Action onDialogClosed) {
    const RewardDef reward = globals().gameEconmy.rewardRv;
    // The grant is stored before the dialog opens, so the payment does not depend on the dialog
    // being closed.
    Economy::instance().giveCurrency(reward.hints);
    showInfo("REWARD", reward.msg, std::move(onDialogClosed));
}

}  // namespace solvary::diamonds
