/*
 * Advertises the diamonds for allowing notifications and reports the player's choice through
 * `pop`: true for NEXT, false for back. NEXT itself pays nothing; diamonds are given only in
 * `onNotificationAllow`. The amount is read once per opening into `rewardQty`, so the number
 * promised and the number paid are the same.
 */
#include "services/screens/NotificationRewardScreen.h"

#include "foundation/state/Globals.h"
#include "shell/Economy.h"
#include "shell/dialogs/InfoDialog.h"

namespace solvary {

void NotificationRewardScreen::build() {
    auto& panel = kit::dialog(*this, "FREE DIAMONDS", HANDLER(OnBtnBack));
    prize = &panel.add<Prize>(380.f);
    // The bell is a child of the prize, so it keeps its place beside the diamonds wherever the
    // panel puts them.
    kit::icon(*prize, "icons/bell", 150, {170, 130}).setRotation(-18);
    auto& terms = kit::well(panel, {}, {kit::space::dialog, 290});
    message = &kit::label(terms, "", kit::type::body.aligned(TextAnchor::MiddleLeft), {},
                          terms.size() - Vec2{kit::space::l, kit::space::m});
    kit::button(panel, "NEXT", HANDLER(onBtnNextClick));
}

void NotificationRewardScreen::onOpen() {
    rewardQty = globals().gameEconmy.rewardPush;
    prize->setAmount(rewardQty);
    message->setText(
        fmt::format("<size=150%> 'Allow' <size=100%>notifications to get:\n"
                    "<indent=10%>• Exciting events and rewards\n"
                    "<indent=10%>• {} free diamonds",
                    rewardQty));
    // Tweens are cancelled before position and scale are reset, or they could overwrite the values
    // set here.
    tween::cancel(*this);
    setX(0);
    // Next shrinks the screen away; the developer tests open it again.
    setScale(1);
}

void NotificationRewardScreen::onBtnNextClick() {
    playClick();
    setScale(0);
    pop(true);
}

void NotificationRewardScreen::OnBtnBack() {
    playClick();
    pop(false);
}

void NotificationRewardScreen::onNotificationAllow() {
    // The diamonds are given before the dialog appears, so they don't depend on its being closed;
    // closing it then finishes this screen with true.
    Economy::instance().giveCurrency(rewardQty);
    showInfo("Reawrd", fmt::format("You have been rewarded with {} diamonds", rewardQty),
             opening.guarded([this] { pop(true); }));
}

}  // namespace solvary
