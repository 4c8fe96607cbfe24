/*
 * Offers to raise a block by one step, for diamonds or for a watched video, and reports the answer
 * as a price and a yes or no. onOpen sets the price in requiredCoins, which the button, the
 * balance check and the result all share. Every way out goes through pop, which does the logging
 * and the advert before it finishes the screen.
 */
#include "meta/offers/DoubleUpScreen.h"

#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/DotsLoaderController.h"
#include "meta/offers/DoubledBlock.h"
#include "shell/Diamonds.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"

namespace solvary {

void DoubleUpScreen::build() {
    using namespace kit;
    dialog = &kit::dialog(*this, "DOUBLE IT UP!", HANDLER(OnBtnBack));
    userCoinText = &dialog->add<DiamondCounter>(HANDLER(onBtnShop)).label();

    Node& blocks = area(*dialog, 440);
    x2Block = &blocks.add<DoubledBlock>(280.f);
    x2Block->setPosition({175, -20});
    currentBlock = &blocks.add<BlockDummy>(200.f);
    currentBlock->setPosition({-245, -20});
    arrow = &icon(blocks, "icons/forward", 100, {-55, -20});
    message(*dialog, "Turn it into the next block right away!");

    Node& choices = row(*dialog);
    btnDouble = &priceButton(choices, {}, HANDLER(onBtnDouble), space::halfButton);
    btnVideo = &videoButton(choices, "FREE", HANDLER(onBtnVideoAdClick), space::halfButton);
    dotsLoaderController = &btnVideo->add<DotsLoaderController>();
    dotsLoaderController->setY(6);
    thanksBtn = &linkButton(*dialog, "No, thanks", HANDLER(OnBtnBack));
}

void DoubleUpScreen::onOpen() {
    // The full price applies to isMaxDU offers, half of it to the others: a duCost of 100 becomes
    // 50.
    requiredCoins = data.isMaxDU ? data.milestoneObj.duCost : data.milestoneObj.duCost / 2;
    btnDouble->setPrice(requiredCoins);
    diamonds::showBalance(*userCoinText);
    currentBlock->Set(data.blockExp);
    sounds().playOfferSfx();
    animStart();

    updateVideoBtnStatus();
    // Availability can change while the offer is open, so the button follows it instead of keeping
    // its first state.
    diamonds::onVideoChange(opening, [this] { updateVideoBtnStatus(); });
}

void DoubleUpScreen::animStart() {
    using namespace entrance;
    constexpr float declineDelay = 1.4f;
    unfold(*this, *dialog, 0.12f);
    growIn(*currentBlock, 0.1f, settleSeconds).ease(Ease::OutBack);
    if (FlipAnim) {
        // Doubling a value adds one to its exponent, so a block of exponent 5 is shown becoming 6.
        x2Block->showFlipped(data.blockExp + 1, *arrow);
    } else {
        x2Block->showPlain(data.blockExp + 1);
    }

    // The ways out appear late, so that a tap meant for the board does not throw the offer away.
    thanksBtn->setInteractable(false);
    // Both start with the same 1.4 second delay, but the link also refuses taps until its fade has
    // ended.
    fadeIn(dialog->closeButton(), declineDelay);
    fadeIn(*thanksBtn, declineDelay).then([this] { thanksBtn->setInteractable(true); });
}

// While no video is ready the button stays in place with its content swapped for the loading dots
// and takes no taps.
void DoubleUpScreen::updateVideoBtnStatus() {
    const bool available = Adverts::instance().isRewardedVideoAvailable();
    btnVideo->setInteractable(available);
    btnVideo->content().setActive(available);
    if (available) {
        dotsLoaderController->hideLoader();
    } else {
        dotsLoaderController->showLoader();
    }
}

void DoubleUpScreen::onBtnDouble() {
    if (globals().userProfile.stars >= requiredCoins) {
        // Nothing is deducted here; the price leaves with the result, and the balance is only
        // compared.
        pop(true, false);
    } else {
        // A player who is short of diamonds gets the shop, and the offer stays open behind it.
        onBtnShop();
    }
}

void DoubleUpScreen::onBtnVideoAdClick() {
    playClick();
    diamonds::showVideo(data.isMaxDU ? AdPlacements::BlockDoubleUp_max : AdPlacements::BlockDoubleUp_pre,
                        opening.guarded([this](bool isGiveReward) {
                            // A video that ends without a reward changes nothing, so the player
                            // can still pay, retry or decline.
                            if (isGiveReward) pop(true, true);
                        }));
}

void DoubleUpScreen::onBtnShop() {
    playClick();
    diamonds::openShop(opening.guarded([this] { onScreenPop(); }));
}

// Runs when the shop closes and redraws the balance both here and on the game's display, if there
// is one.
void DoubleUpScreen::onScreenPop() {
    diamonds::showBalance(*userCoinText);
    if (GameHud* hud = GameHud::find()) hud->updateUserCoins();
}

void DoubleUpScreen::OnBtnBack() {
    playClick();
    pop(false, false);
}

void DoubleUpScreen::pop(bool isDouble, bool isRv) {
    // Only a refusal brings up an interstitial; paying or watching the video does not.
    if (!isDouble) Adverts::instance().showInterstitial(AdPlacements::BlockDoubleUp);
    const std::string event = data.isMaxDU ? "Du_Max" : "Du_Prv";
    // The plain event is logged for each closed offer and the one with the suffix for accepted
    // ones too, so the two together give the share of offers taken.
    Analytics::instance().logAnalyticsEvents(event, true);
    if (isDouble) Analytics::instance().logAnalyticsEvents(event + "_Avail", true);
    // A video makes the price 0. A refusal still carries requiredCoins, so the receiver must look
    // at isDouble before charging.
    finish(isRv ? 0 : requiredCoins, isDouble);
}

}  // namespace solvary
