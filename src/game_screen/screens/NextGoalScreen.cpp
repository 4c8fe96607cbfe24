/*
 * Shows the block just reached between its predecessor and the next goal, and offers the reward
 * with an optional video multiplier. onOpen refills the row, the goal text and the reward from the
 * data. A rewarded video raises the amount on the badge and sets isDouble, and the claim then goes
 * through OnBtnBack to showCoinAnim. That moves the panel aside while the diamonds are collected,
 * and finish passes isDouble to the opener.
 */
#include "game_screen/screens/NextGoalScreen.h"

#include <cmath>

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/BlockDummy.h"
#include "game_screen/screens/parts/BlockShareButtons.h"
#include "game_screen/screens/parts/RewardBadge.h"
#include "game_screen/screens/parts/Showcase.h"
#include "shell/Diamonds.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"

namespace solvary {
namespace {

constexpr float reachedSide = 280, neighbourSide = 160, neighbourAlpha = 0.6f, blockPitch = 270;
constexpr int infinityGoal = -1;
constexpr Vec2 collectingPosition{3000, 0};

// At infinityExp there is no further goal and the text stays empty. A goal of -1 stands for the
// infinity block; others are powers of two, so 12 becomes 4096 before it is abbreviated.
std::string goalText(const NextGoalScreenData& data) {
    if (data.blockExp == Constants::infinityExp) return "";
    if (data.nextBlockValue == infinityGoal) return "Next goal ∞ block!";
    return "Next goal " + AbbreviationUtility::AbbreviateNumberInSideText(std::exp2(data.nextBlockValue)) + " block!";
}

}  // namespace

void NextGoalScreen::build() {
    panel = &kit::dialog(*this, "");
    showcase = &panel->add<Showcase>(380);
    for (const float place : {-1.f, 0.f, 1.f}) {
        blocks.push_back(&showcase->window().add<BlockDummy>(place == 0 ? reachedSide : neighbourSide));
        // Centres at -270, 0 and 270. Half of 280 plus half of 160 is 220, which leaves 50 between
        // neighbouring blocks.
        blocks.back()->setX(place * blockPitch);
        blocks.back()->setAlpha(place == 0 ? 1 : neighbourAlpha);
    }
    block = blocks[1];
    nextGoalText = &kit::message(*panel, "", kit::type::heading);
    reward = &panel->add<RewardBadge>();
    buttons = ClaimButtons(*panel, HANDLER(btnVideoClick), HANDLER(OnBtnBack));
    share = &panel->frame().add<BlockShareButtons>("Numora Rerori", true);
}

void NextGoalScreen::onOpen() {
    isDouble = false;
    // The first opening finds the dialog at home; a collection moves it away.
    if (!dialogOrgPos) dialogOrgPos = panel->frame().position();
    panel->frame().setPosition(*dialogOrgPos);
    panel->title().setText(data.milestoneObj.offerMsg);
    fillBlocks();
    share->setBlock(data.blockExp);
    nextGoalText->setText(goalText(data));
    reward->setAmount(data.milestoneObj.reward);
    buttons.offerVideo(Adverts::instance().isRewardedVideoAvailable());
    buttons.videoBtn->setText(fmt::format("Claim X {}", globals().rewardMulti));

    showcase->setLight(false);
    entrance::growIn(*nextGoalText, 0.06f, entrance::fadeSeconds);
    entrance::full(*this, *panel, *block, [this] {
        showcase->present(*block);
        showcase->burst();
    });
    sounds().playConfettiSfx();
}

void NextGoalScreen::fillBlocks() {
    block->Set(data.blockExp);
    blocks.front()->Set(data.blockExp - 1);
    // At an exponent of 1 or less the predecessor is hidden; the middle block then keeps its
    // place.
    blocks.front()->setActive(data.blockExp > 1);
    // The marker -1 is not an exponent and has to be turned into infinityExp before the block can
    // show it.
    blocks.back()->Set(data.nextBlockValue == infinityGoal ? Constants::infinityExp : data.nextBlockValue);
    blocks.back()->setActive(data.blockExp != Constants::infinityExp);
}

// Has to be followed by startBlockAnim before it is called again: a second call would record the
// gathered positions as the places to return to.
void NextGoalScreen::initBlockAnim() {
    constexpr float gatherOffset = 200;
    // Read before the loop, which moves the front block first. With the front at -270, the row
    // gathers at -70.
    const float gatherX = blocks.front()->position().x + gatherOffset;
    blocksOrgXPosition.clear();
    for (Node* each : blocks) {
        blocksOrgXPosition.push_back(each->position().x);
        each->setX(gatherX);
        each->setScale(0);
    }
}

// Brings the blocks back to the recorded places and to full scale, done after 0.7 seconds. Without
// an earlier initBlockAnim the list is empty and nothing moves.
void NextGoalScreen::startBlockAnim() {
    constexpr float delay = 0.1f, seconds = 0.6f;
    for (std::size_t i = 0; i < blocksOrgXPosition.size(); ++i) {
        tween::scale(*blocks[i], 1, seconds).delay(delay);
        tween::moveX(*blocks[i], blocksOrgXPosition[i], seconds).delay(delay);
    }
}

void NextGoalScreen::btnVideoClick() {
    playClick();
    const auto onPop = opening.guarded([this](bool giveReward) { onVideoPop(giveReward); });
    diamonds::showVideo(AdPlacements::NewBlockOpen, onPop);
}

void NextGoalScreen::onVideoPop(bool giveReward) {
    // Assigned before the badge changes, so finish later reports whether the amount was
    // multiplied.
    isDouble = giveReward;
    if (giveReward) reward->multiply(globals().rewardMulti);
    // Once the reward is multiplied the offer is withdrawn, so it cannot be multiplied again.
    buttons.offerVideo(!giveReward && Adverts::instance().isRewardedVideoAvailable());
}

void NextGoalScreen::OnBtnBack() {
    playClick();
    showCoinAnim();
}

void NextGoalScreen::showCoinAnim() {
    diamonds::showCollectionInGame(reward->amount(), reward->label(), opening.guarded([this] { finish(isDouble); }));
    // Takes the dialog out of the way of the flight; onOpen brings it back.
    panel->frame().setPosition(collectingPosition);
}

}  // namespace solvary
