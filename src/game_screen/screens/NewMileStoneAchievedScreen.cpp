/*
 * Presents a new highest block with a reward that a video can multiply. onOpen resets the claim
 * state and fills the parts, then animStart brings them in on one timeline, leaving the ways past
 * the video for last. Watching the video changes the amount but does not close the screen; the
 * player still claims through OnBtnBack. The claim runs from showCoinAnim, by way of the flying
 * diamonds if there is a HUD, to pop, which reports the result and closes.
 */
#include "game_screen/screens/NewMileStoneAchievedScreen.h"

#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "game_screen/screens/parts/BlockRow.h"
#include "game_screen/screens/parts/BlockShareButtons.h"
#include "game_screen/screens/parts/MultiplierBar.h"
#include "game_screen/screens/parts/RewardBadge.h"
#include "shell/Diamonds.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Analytics.h"
#include "shell/ports/GameHud.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

void NewMileStoneAchievedScreen::build() {
    panel = &kit::dialog(*this, "", HANDLER(OnBtnBack));
    panel->setGap(kit::space::s);
    infoText = &kit::message(*panel, "NEW BLOCK UNLOCKED", kit::type::heading.colored(kit::palette::gold));
    blocks = &panel->add<BlockRow>();
    crownImage = &kit::icon(blocks->block(1), "icons/crown", 116, {0, 148});
    reward = &panel->add<RewardBadge>();
    // The bar reports its multiplier through this callback, which keeps the video button's text in
    // step with it.
    bar = &panel->add<MultiplierBar>([this](int multiplier) { offerMultiplier(multiplier); });
    buttons = ClaimButtons(*panel, HANDLER(btnVideoClick), HANDLER(OnBtnBack));
    share = &panel->frame().add<BlockShareButtons>("Solvary Rerori");
    // Shown later in the first opening; once shown, it stays for the openings after.
    panel->closeButton().setActive(false);
}

void NewMileStoneAchievedScreen::onOpen() {
    const int exp = data.newBlockExp;
    const bool isLast = exp == Constants::infinityExp;
    isDouble = false;
    isClaimed = false;
    // showCoinAnim turns touch off for the flight, so a further opening has to turn it on again.
    panel->frame().setTouchable(true);
    panel->title().setText(data.milestoneObj.offerMsg);
    blocks->setBlocks({exp - 1, exp, isLast ? BlockRow::none : exp + 1});
    if (isLast) crownImage->setActive(false);
    share->setBlock(exp);
    reward->setAmount(data.milestoneObj.reward);

    offerMultiplier(globals().rewardMulti);
    buttons.offerVideo(Adverts::instance().isRewardedVideoAvailable());
    // The bar follows the buttons' own state, so it is not shown without a video to use it on.
    bar->setActive(buttons.isVideoOffered());

    animStart();
    sounds().playNewBlockOpenSfx();
    checkAndSetWinterLayout(*panel);
}

void NewMileStoneAchievedScreen::animStart() {
    using namespace entrance;
    constexpr float glide = 15 * frame;
    constexpr float springPeriod = 10 * frame;
    springUp(*this).ease(Ease::OutBack, 1, springPeriod);
    popIn(panel->title(), 5 * frame);
    blocks->lightUp(10 * frame);
    share->initAnim();

    const float turn = blocks->slideIn(0, glide, 5 * frame) + 5 * frame;
    popIn(*infoText, turn);
    const float arrival = blocks->advance(turn, glide);
    popIn(*reward, arrival + frame);
    reward->shining().startToShine();

    // Counted from the arrival, the reward comes after 1 frame, the offer after 16, the mark on
    // the next block after 26, and the no-thanks button takes its place after 46.
    const float offer = arrival + 16 * frame;
    share->growPictures(arrival + frame, offer);
    for (Node* part : std::initializer_list<Node*>{buttons.claimBtn, buttons.videoBtn, bar}) popIn(*part, offer);
    if (bar->isActive()) bar->startNeedle(offer);
    blocks->markNext(arrival + 26 * frame, true);

    // The ways past the video come last: the no-thanks button takes its place unseen, and shows a little later.
    constexpr float afterthought = 2;
    share->slideIn(afterthought);
    // While it cannot be seen it must not react, or a tap on the empty spot would claim the plain
    // reward.
    buttons.thanksBtn->setInteractable(false);
    popIn(*buttons.thanksBtn, arrival + 46 * frame);
    fadeIn(*buttons.thanksBtn, afterthought).then([this] {
        buttons.thanksBtn->setInteractable(true);
        panel->closeButton().setActive(true);
    });
}

// Sets the value and the button's text together, so that what is promised is what onVideoPop pays
// out.
void NewMileStoneAchievedScreen::offerMultiplier(int multiplier) {
    rewardMultiRV = multiplier;
    buttons.videoBtn->setText(fmt::format("Claim  x{}", multiplier));
}

void NewMileStoneAchievedScreen::btnVideoClick() {
    playClick();
    // The needle's final value is fixed before the pause, and onVideoPop later uses this same
    // number.
    offerMultiplier(bar->stopNeedle());
    const auto onPop = opening.guarded([this](bool giveReward) { onVideoPop(giveReward); });
    tween::after(videoDelay, 1, opening.guarded([onPop] { diamonds::showVideo(AdPlacements::NewBlockOpen, onPop); }));
}

void NewMileStoneAchievedScreen::onVideoPop(bool giveReward) {
    if (giveReward) {
        isDouble = true;
        // Kept in the globals, so the next opening starts its offer from the multiplier just
        // earned.
        globals().rewardMulti = rewardMultiRV;
        reward->multiply(rewardMultiRV);
    }
    // A video that ended without a reward leaves the offer standing as long as another one is
    // available. Otherwise the offer goes, and the close button appears without waiting for the
    // animation.
    if (giveReward || !Adverts::instance().isRewardedVideoAvailable()) {
        buttons.offerVideo(false);
        panel->closeButton().setActive(true);
    }
}

void NewMileStoneAchievedScreen::OnBtnBack() {
    // Back in the pause after the diamonds have landed would fly them and report the claim a second time.
    if (isClaimed) return;
    playClick();
    showCoinAnim();
}

void NewMileStoneAchievedScreen::showCoinAnim() {
    isClaimed = true;
    // A claim while the video is about to open withdraws from the video.
    videoDelay.dropPending();
    panel->frame().setTouchable(false);

    GameHud* hud = GameHud::find();
    // Without a HUD there is nowhere for the diamonds to fly, so the claim is completed directly.
    if (!hud) return pop();
    const auto onCoinsAnimEnd = opening.guarded([this] { tween::after(opening, 0.3f, [this] { pop(); }); });
    screens().pushScreen(ScreenType::DiamondsAnimScreen, DiamondsAnimScreenData{.source = reward->diamond(),
                                                                                .destination = hud->coinImage(),
                                                                                .targetText = hud->coinText(),
                                                                                .coinsAdded = reward->amount(),
                                                                                .onPop = onCoinsAnimEnd});
}

void NewMileStoneAchievedScreen::pop() {
    // The amount is read from the badge, after any multiplication. rewardMultiRV can hold the
    // needle's value although no video was rewarded, so a plain claim reports 1.
    Analytics::instance().sendPlayerEvent("BOR", {{"dis", isDouble ? "multi" : "claim"},
                                                  {"val", std::to_string(reward->amount())},
                                                  {"val2", std::to_string(isDouble ? rewardMultiRV : 1)}});
    reward->shining().stopAnim();
    raiseOnPop(isDouble);
    // The needle runs no longer than the screen is open.
    bar->haltNeedle();
    // A player who has just watched a video for the reward is spared the interstitial.
    if (!isDouble && data.doShowInter) Adverts::instance().showInterstitial(AdPlacements::NewBlockOpen);
    close();
}

}  // namespace solvary
