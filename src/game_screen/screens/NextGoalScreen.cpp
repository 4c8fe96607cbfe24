#include "game_screen/screens/NextGoalScreen.h"

#include <cmath>

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/BlockDummy.h"
#include "game_screen/screens/parts/BlockShareButtons.h"
#include "game_screen/screens/parts/DiamondCollection.h"
#include "game_screen/screens/parts/Entrance.h"
#include "game_screen/screens/parts/RewardBadge.h"
#include "game_screen/screens/parts/Showcase.h"
#include "meta/Diamonds.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"

namespace solvary {
namespace {

std::string goalText(const NextGoalScreenData& data) {
    if (data.blockExp == Constants::infinityExp) return "";
    if (data.nextBlockValue == -1) return "Next goal ∞ block!";
    return "Next goal " + AbbreviationUtility::AbbreviateNumberInSideText(std::exp2(data.nextBlockValue)) + " block!";
}

}  // namespace

void NextGoalScreen::build() {
    panel = &kit::dialog(*this, "");
    showcase = &panel->add<Showcase>(380);
    block = &showcase->window().add<BlockDummy>(280);
    nextGoalText = &kit::message(*panel, "", kit::type::heading);
    reward = &panel->add<RewardBadge>();
    buttons = ClaimButtons(*panel, HANDLER(btnVideoClick), HANDLER(OnBtnBack));
    share = &panel->frame().add<BlockShareButtons>("Numora Rerori");
}

void NextGoalScreen::onOpen() {
    panel->title().setText(data.milestoneObj.offerMsg);
    block->Set(data.blockExp);
    share->setBlock(data.blockExp);
    nextGoalText->setText(goalText(data));
    reward->setAmount(data.milestoneObj.reward);
    buttons.offerVideo(Adverts::instance().isRewardedVideoAvailable());
    buttons.videoBtn->setText(fmt::format("Claim X {}", globals().rewardMulti));

    entrance::growIn(*nextGoalText, 0.06f, entrance::fadeSeconds);
    entrance::full(*this, *panel, *block, [this] {
        showcase->present(*block);
        showcase->burst();
    });
    sounds().playConfettiSfx();
}

void NextGoalScreen::btnVideoClick() {
    playClick();
    const auto onPop = opening.guarded([this](bool giveReward) { onVideoPop(giveReward); });
    diamonds::showVideo(AdPlacements::NewBlockOpen, onPop);
}

void NextGoalScreen::onVideoPop(bool giveReward) {
    isDouble = giveReward;
    if (giveReward) reward->multiply(globals().rewardMulti);
    buttons.offerVideo(!giveReward && Adverts::instance().isRewardedVideoAvailable());
}

void NextGoalScreen::OnBtnBack() {
    playClick();
    showCoinAnim();
}

void NextGoalScreen::showCoinAnim() {
    panel->frame().setActive(false);
    showDiamondCollection(reward->amount(), reward->label(), opening.guarded([this] {
        raiseOnPop(isDouble);
        close();
    }));
}

}  // namespace solvary
