/*
 * Gathers the balance text, the shop, the rewarded video and its payout in free functions, so that
 * screens share one way of doing each and pass in only what should happen afterwards.
 */
#include "meta/Diamonds.h"

#include "foundation/state/Globals.h"
#include "platform/engine/Label.h"
#include "shell/Economy.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"
#include "shell/screens/data/ServicesScreenData.h"

namespace solvary::diamonds {

void showBalance(Label& label) {
    label.setText(std::to_string(globals().userProfile.stars));
}

void openShop(Action onPop) {
    screens().pushScreen(ScreenType::ShopManager, ShopData{.onPop = std::move(onPop)});
}

void showVideo(std::string placement, std::function<void(bool)> onPop) {
    screens().pushScreen(ScreenType::VideoAd,
                         VideoAdData{.onPop = std::move(onPop), .adPlacement = std::move(placement)});
}

void grantVideoReward(Action onDialogClosed) {
    const RewardDef reward = globals().gameEconmy.rewardRv;
    // Paid before the dialog is shown, so a callback that redraws the balance on closing runs
    // after the payment.
    Economy::instance().giveCurrency(reward.hints);
    showInfo("REWARD", reward.msg, std::move(onDialogClosed));
}

}  // namespace solvary::diamonds
