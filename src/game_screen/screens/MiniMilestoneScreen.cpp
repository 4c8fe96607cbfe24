/*
 * Asks whether to double a block that was made again, and reports the answer as a bool through
 * finish. onBtnDouble compares the player's stars with the cost and either accepts or opens the
 * shop. Both answers leave through pop, where a refusal also requests an interstitial.
 */
#include "game_screen/screens/MiniMilestoneScreen.h"

#include <cmath>
#include <string>

#include "board/GameCore.h"
#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/BlockDummy.h"
#include "game_screen/screens/parts/Showcase.h"
#include "shell/Diamonds.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/GameHud.h"

namespace solvary {
namespace {

// A free function with no hold on the screen, so it does not depend on the dialog still being open
// when the shop closes.
void onShopPop() {
    if (GameHud* hud = GameHud::find()) hud->updateUserCoins();
}

}  // namespace

void MiniMilestoneScreen::build() {
    panel = &kit::dialog(*this, "DOUBLE UP");
    showcase = &panel->add<Showcase>(380);
    block = &showcase->window().add<BlockDummy>(280);
    infoText = &kit::message(*panel, "", kit::type::heading);
    btnDouble = &kit::priceButton(*panel, "icons/x2", HANDLER(onBtnDouble));
    kit::linkButton(*panel, "No Thanks", HANDLER(OnBtnBack));
}

void MiniMilestoneScreen::onOpen() {
    // The cost in plain digits, unlike the kit's prices.
    btnDouble->setText(std::to_string(data.milestoneObj.duCost));
    // The block belongs to the board's game.
    if (GameCore::find()) block->Set(data.blockExp);
    // blockExp is a power of two: 10 gives 1024, which is then abbreviated for the text.
    infoText->setText(AbbreviationUtility::AbbreviateNumberInSideText(std::exp2(data.blockExp)) +
                      " Created again!\nDouble it?");
    showcase->setLight(false);
    entrance::growIn(*infoText, 0.06f, entrance::fadeSeconds);
    entrance::full(*this, *panel, *block, [this] { showcase->present(*block, true); });
    sounds().playDoubleupAnimSfx();
}

void MiniMilestoneScreen::onBtnDouble() {
    // A balance equal to the cost is enough. Nothing is deducted here, and after a visit to the
    // shop the player has to press the button again.
    if (globals().userProfile.stars >= data.milestoneObj.duCost) return pop(true);
    diamonds::openShop(onShopPop);
}

void MiniMilestoneScreen::OnBtnBack() {
    playClick();
    pop(false);
}

void MiniMilestoneScreen::pop(bool isDouble) {
    if (!isDouble) Adverts::instance().showInterstitial(AdPlacements::NewBlockOpen);
    finish(isDouble);
}

}  // namespace solvary
