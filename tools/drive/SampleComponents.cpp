/*
 * Plays single effects and hints of the game scene on demand, each chosen by name from a table of
 * functions. Every function receives the scene's GameUIManager and gets from it what it needs: a
 * component added for the occasion, one that the scene already has, or sample blocks on the board.
 * Samples that use blocks clear the board first, so they replace the position in play.
 */
#include "drive/SampleComponents.h"

#include <map>

#include "board/GameCore.h"
#include "board/ports/BoardEffects.h"
#include "foundation/format/BigInt.h"
#include "game_screen/GameUIManager.h"
#include "game_screen/effects/GoodJobAnim.h"
#include "game_screen/effects/NewBlockCelebration.h"
#include "game_screen/hints/HandMoveController.h"
#include "game_screen/hud/DiamondRewardAnim.h"
#include "game_screen/hud/PowerUpStrip.h"
#include "game_screen/notices/ComboAnimController.h"
#include "game_screen/notices/FreeNotiAnimation.h"
#include "game_screen/notices/PowerUpPopupAnim.h"
#include "game_screen/notices/ScoreTextAnimController.h"

namespace solvary {
namespace {

Node& hammer(GameUIManager& ui) {
    return ui.hud.powerUpStrip.button(PowerUpTypes::HAMMER);
}

void showHintHand(GameUIManager& ui) {
    auto& hand = ui.add<HandMoveController>();
    // Both ends have to be set before showHand(): the hand starts from the board and points to the
    // hammer button.
    hand.startPosRef = ui.core.board;
    hand.targetObject = hammer(ui);
    hand.showHand();
}

void showScoreLabels(GameUIManager& ui) {
    auto& labels = ui.add<ScoreTextAnimController>();
    // A label is fetched anew for each of the three animations, and they stand 300 apart so that
    // all can be seen side by side. The last one shows a number of seven digits.
    labels.sprite_getFreeScoreAnimObjs().runScoreAnim(9, {-300, 200}, 1);
    labels.sprite_getFreeScoreAnimObjs().runScoreAnim2(24, {0, 200}, 1);
    labels.sprite_getFreeScoreAnimObjs().runScoreAnim3(1'234'567, {300, 200}, 1);
}

/// Blocks on the middle rows of the board, which the effects below play on.
std::vector<Block*> sampleBlocks(GameUIManager& ui, std::initializer_list<std::pair<int, int>> tilesAndExps);

void showBanners(GameUIManager& ui) {
    // A banner waits out of sight from its start, so each plays from the frame after it.
    auto& picture = ui.add<ComboAnimController>();
    // A delay of zero is enough to put the call after the banner's own start.
    tween::after(picture, 0, [&picture] { picture.showComboAnim2({0, 500}, 3); });
    // A second controller, so that the word and the picture can play at the same time.
    auto& word = ui.add<ComboAnimController>();
    Block& block = *sampleBlocks(ui, {{24, 5}}).front();
    // The block is captured by reference, so it must still exist when the delayed call runs.
    tween::after(word, 0, [&word, &block] { word.showTextAnim({0, -200}, block); });
}

/// Blocks on the middle rows of the board, which the effects below play on.
std::vector<Block*> sampleBlocks(GameUIManager& ui, std::initializer_list<std::pair<int, int>> tilesAndExps) {
    // Clearing first frees the tiles that the caller names, and blocks of an earlier sample go
    // with the rest.
    ui.core.clearBoard();
    std::vector<Block*> blocks;
    // The result keeps the order of the pairs, which callers rely on: the merge samples treat the
    // first block as the target.
    for (const auto& [tile, exp] : tilesAndExps) blocks.push_back(&ui.core.board.spawn(ui.core.board.tile(tile), exp));
    return blocks;
}

void showBursts(GameUIManager& ui) {
    for (Block* block : sampleBlocks(ui, {{17, 3}, {19, 7}, {24, 12}, {28, 20}})) {
        // The empty callback means that nothing follows when a burst calls back; only the effect
        // is shown.
        BoardEffects::instance().sprite_runBlockDestroyAnim(*block, [](Block&) {});
    }
}

void showFrameDrivenTails(GameUIManager& ui) {
    // Three blocks of exponent 3 merge into the one of exponent 4 on tile 24.
    const auto blocks = sampleBlocks(ui, {{24, 4}, {18, 3}, {23, 3}, {30, 3}});
    const std::vector<Block*> merging(blocks.begin() + 1, blocks.end());
    BoardEffects::instance().sprite_runMergeAnimation(*blocks[0], merging);
    // As the board does: the merged blocks leave at once.
    for (Block* block : merging) ui.core.board.returnBlockToPool(*block);
}

void showMovingTails(GameUIManager& ui) {
    const auto blocks = sampleBlocks(ui, {{24, 4}, {18, 3}, {23, 3}, {30, 3}});
    const std::vector<Block*> merging(blocks.begin() + 1, blocks.end());
    // The same blocks as in showFrameDrivenTails(), sent through the other merge animation. It has
    // to start before the loop below gives the merging blocks back to the pool.
    BoardEffects::instance().runMergeAnimation(*blocks[0], merging);
    for (Block* block : merging) ui.core.board.returnBlockToPool(*block);
}

void showDockGlow(GameUIManager& ui) {
    // Without a first block in the dock there is nothing to glow, and the sample does nothing.
    if (Block* block = ui.core.newPieces.block1()) BoardEffects::instance().glowBehind(0, *block);
}

void showFreeBadge(GameUIManager& ui) {
    // Added to the button, not to the scene, so the pin refers to the button's top edge.
    auto& badge = hammer(ui).add<FreeNotiAnimation>();
    badge.pin(anchor::top, {});
    badge.runNotiAnim();
}

}  // namespace

bool showSampleComponent(std::string_view name) {
    using Ui = GameUIManager;
    // Lambdas that capture nothing turn into plain function pointers, so named functions and short
    // lambdas fit in one table. A sample can therefore reach the scene only through its argument
    // or global accessors.
    const std::map<std::string_view, void (*)(Ui&)> samples{
        {"HandMoveController", showHintHand},
        {"HandAnimManager2", [](Ui& ui) { ui.showPowerUpDemo(); }},
        {"ScoreAnim", showScoreLabels},
        {"ScoreTextAnimController",
         [](Ui& ui) {
             ui.add<ScoreTextAnimController>().showAddedScoreAnim(120, {120, 0});
         }},
        {"ComboAnimController", showBanners},
        {"PowerUpPopupAnim", [](Ui& ui) { hammer(ui).add<PowerUpPopupAnim>(300).startAnim(); }},
        {"FreeNotiAnimation", showFreeBadge},
        {"DiamondRewardAnim", [](Ui& ui) { ui.diamondReward.startStarsUpAnim(3, true, {}); }},
        {"GoodJobAnim",
         [](Ui& ui) {
             ui.goodJobAnim.playTextAnim({0, 200}, 8, ui.core.board.tile(24));
         }},
        {"NewBlockCelebration", [](Ui& ui) { ui.newBlockCelebration.play({}); }},
        {"BlockAnimManager", showBursts},
        {"AnimationController", showFrameDrivenTails},
        {"MergeAnim", showMovingTails},
        {"GlowObjAnim", showDockGlow},
    };
    const auto sample = samples.find(name);
    // The name is checked before the scene: an unknown name gives false anywhere, while a known
    // one outside the game scene throws.
    if (sample == samples.end()) return false;
    if (!Ui::find()) throw std::runtime_error("that belongs to the game scene");
    sample->second(Ui::instance());
    return true;
}

}  // namespace solvary
