/*
 * Takes the power-ups through their whole course: open an overlay, tap the targets, wait for the
 * animation, then compare board, diamonds and state. A use is charged when it takes effect, so
 * backing out, a swap that changes nothing or a bomb without a target costs nothing. Several tests
 * open an overlay during a cascade, because a chosen block holds the merges up and the swap may
 * alter what is waiting to merge.
 */
#include "board/powerups/PoweUpArrowMissile.h"
#include "board/powerups/PowerUpDestroyDialog.h"
#include "board/powerups/SmashAnim.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/BlockFace.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/BoardScreenData.h"
#include "support/BoardTest.h"

namespace solvary {
namespace {

using testing::ElementsAre;

// One use of a power-up. The click and the price are member pointers, applied to the running
// PowerUps and the current economy; a null price means that nothing may be charged.
struct Use {
    const char* name;
    void (PowerUps::*click)();
    std::vector<int> taps;
    /// What differs afterwards; 0 for a tile that was emptied.
    std::map<int, int> changes;
    int GameEconmy::*price;
};

void PrintTo(const Use& use, std::ostream* out) {
    *out << use.name;
}

class Overlays : public BoardTest, public testing::WithParamInterface<Use> {};

TEST_P(Overlays, ChangeTheBoardAndChargeOnce) {
    Blocks expected{{0, 7}, {16, 1}, {17, 3}, {22, 2}, {23, 2}, {25, 4}, {27, 5}, {43, 2}};
    playFrom(gameWith(expected, 1));
    (core().powerUps.*GetParam().click)();
    // A second click while an overlay is open must be ignored, or the wrong tool would take the
    // taps.
    core().powerUps.onPowerUpBombClick();
    wait(0.5);
    for (const int tile : GetParam().taps) tapTile(tile);
    // Too late: an overlay at work takes neither another target nor the back key.
    tapTile(25);
    back();
    wait(5);  // Past the repeat delay of a frame animation, whose end reports the use.

    // Changes overwrite the starting blocks, and the zeros are then erased, since blocks() lists
    // occupied tiles only.
    for (const auto& [tile, exp] : GetParam().changes) expected[tile] = exp;
    std::erase_if(expected, [](const auto& block) { return block.second == 0; });
    EXPECT_EQ(blocks(), expected);
    EXPECT_EQ(startDiamonds - diamonds(), GetParam().price ? globals().gameEconmy.*GetParam().price : 0);
    EXPECT_FALSE(core().powerUps.isPowerUpActive());
    expectViewsAgree();
    // A normal drop shows that the overlay has given the input back.
    drop(3);
    EXPECT_TRUE(blocks().contains(3));
}

// Some first taps are meant to be refused: tile 1 is empty, and tile 0 holds the 7, the highest
// block, which cannot be doubled. The bomb on 16 also clears its neighbours 17 and 22. In the
// merging swap the 2 from 43 lands on 17 beside the 2s on 22 and 23; they make a 3 there, so 17
// looks unchanged while 22 and 23 are empty.
INSTANTIATE_TEST_SUITE_P(
    PowerUps, Overlays,
    testing::Values(
        Use{"hammer", &PowerUps::onPowerUpDestroyClick, {1, 0}, {{0, 0}}, &GameEconmy::costPUHammer},
        Use{"bomb at the edge",
            &PowerUps::onPowerUpBombClick,
            {16},
            {{16, 0}, {17, 0}, {22, 0}},
            &GameEconmy::costPUBomb},
        Use{"swap that merges",
            &PowerUps::onPowerUpSwapClick,
            {17, 43},
            {{22, 0}, {23, 0}, {43, 3}},
            &GameEconmy::costPUSwap},
        Use{"move to a free tile", &PowerUps::onPowerUpSwapClick, {1, 0, 2}, {{0, 0}, {2, 7}}, &GameEconmy::costPUSwap},
        Use{"swap of equals", &PowerUps::onPowerUpSwapClick, {22, 43}, {}, nullptr},
        Use{"swap with itself", &PowerUps::onPowerUpSwapClick, {22, 22}, {}, nullptr},
        Use{"x2 spares the highest", &PowerUps::onPowerUpBlock2xClick, {0, 27}, {{27, 6}}, &GameEconmy::costPU2x}));

using PowerUpsTest = BoardTest;

TEST_F(PowerUpsTest, TheMissilesBombsAppearWhereTheyLandAndTheSalvoBlocksFingersUntilTheLastHasGoneOff) {
    SavedGame position = gameWith({{0, 1}, {1, 1}, {2, 2}, {30, 5}}, 3);
    position.maxBlockExp = 6;
    playFrom(position);
    core().powerUps.onPowerUpOOMBClick();
    const auto salvo = [] { return core().findAll<PoweUpArrowMissile>(); };
    ASSERT_EQ(salvo().size(), 1u);
    // Each missile is a node with its flame and picture; each bomb a frame animation of its own.
    const auto parts = [&salvo](bool bombs) {
        // Sorts the salvo's children by type: true gives the bombs, false the missiles. It
        // searches afresh on every call, so no node is kept from before a wait.
        std::vector<Node*> found;
        for (const auto& child : salvo().front()->children()) {
            if ((dynamic_cast<SpriteAnimController*>(child.get()) != nullptr) == bombs) found.push_back(child.get());
        }
        return found;
    };
    // Three bombs for four blocks: the 5 on tile 30 is spared. The count comes first because
    // expectEach passes on an empty list.
    ASSERT_EQ(parts(true).size(), 3u);
    const auto expectEach = [](const std::vector<Node*>& nodes, auto property) {
        for (const Node* node : nodes) EXPECT_TRUE(property(*node));
    };
    // The switch from missile to bomb must fall between 1.1 and 1.25 seconds.
    wait(1.1);
    expectEach(parts(true), [](const Node& bomb) { return bomb.scale().x == 0; });
    expectEach(parts(false), [](const Node& missile) { return missile.isActive(); });
    wait(0.15);
    expectEach(parts(true), [](const Node& bomb) { return bomb.scale().x == 1; });
    expectEach(parts(false), [](const Node& missile) { return !missile.isActive(); });
    wait(2);
    EXPECT_EQ(blocks(), (Blocks{{30, 5}}));
    EXPECT_TRUE(salvo().empty());
    expectViewsAgree();
}

TEST_F(PowerUpsTest, TheHammerEmptiesItsTileBeforeTheBlockFadesAndReportsWithTheLastFrameOfTheBurst) {
    playFrom(gameWith({{24, 3}, {25, 4}}, 1));
    core().powerUps.onPowerUpDestroyClick();
    wait(0.5);
    tapTile(24);
    const auto smash = [] { return core().findAll<SmashAnim>().front(); };
    waitUntil([&] { return smash()->isActive(); });
    // The tile already counts as empty while the burst plays, yet the power-up stays active until
    // the burst ends.
    EXPECT_EQ(blocks(), (Blocks{{25, 4}}));
    EXPECT_TRUE(core().powerUps.isPowerUpActive());

    // The burst and its stars step together, frame by frame, and the report comes with the last pair.
    const auto frameOf = [](const Image& image) {
        const std::string& name = *image.sprite().name();
        // Takes the number after the last underscore of the sprite's name.
        return std::stoi(name.substr(name.rfind('_') + 1));
    };
    std::vector<int> shown;
    while (core().powerUps.isPowerUpActive()) {
        const auto images = smash()->findAll<Image>();
        ASSERT_EQ(images.size(), 2u);
        EXPECT_EQ(frameOf(*images[0]), frameOf(*images[1]));
        // A frame can last for several polls, so only a change is recorded. Nineteen entries
        // ending in 18 fit frames 0 to 18, the last one seen before the power-up reports.
        if (shown.empty() || shown.back() != frameOf(*images[0])) shown.push_back(frameOf(*images[0]));
        wait(1.0 / 60);
    }
    EXPECT_EQ(shown.size(), 19u);
    EXPECT_EQ(shown.back(), 18);
    EXPECT_EQ(diamonds(), startDiamonds - globals().gameEconmy.costPUHammer);
}

TEST_F(PowerUpsTest, TheDoublesSparksStartInTheColourOfTheBlocksFace) {
    playFrom(gameWith({{24, 3}, {25, 6}}, 1));
    globals().userProfile.exp = 6;
    core().powerUps.onPowerUpBlock2xClick();
    wait(0.5);
    tapTile(24);
    const auto sparks = core().board.effectsAboveBlocks().findAll<SpriteAnimController>();
    ASSERT_EQ(sparks.size(), 1u);
    // The tap took a few frames, in which they began to turn to the colour of a 4.
    const Color start = sparks.front()->color();
    // A bound of 0.95 on all four channels means an almost white, opaque start.
    for (const float channel : {start.r, start.g, start.b, start.a}) EXPECT_GT(channel, 0.95f);
}

TEST_F(PowerUpsTest, ABombThatComesDownOnNoBlockIsNotUsed) {
    playFrom(gameWith({{22, 2}, {23, 5}}, 1));
    core().powerUps.onPowerUpBombClick();
    wait(0.5);
    tapTile(23);
    wait(0.6);
    // Takes the target away while the bomb is on its way. The 2 on the neighbouring tile 22 must
    // then survive too, and the overlay must still close.
    core().board.returnBlockToPool(*core().board.blockOn(core().board.tile(23)));
    wait(2);
    EXPECT_EQ(blocks(), (Blocks{{22, 2}}));
    EXPECT_EQ(diamonds(), startDiamonds);
    EXPECT_FALSE(core().powerUps.isPowerUpActive());
}

TEST_F(PowerUpsTest, AChosenBlockHoldsTheCascadeWhichGoesOnWhenThePlayerBacksOut) {
    playFrom(gameWith({{22, 3}, {23, 3}, {25, 4}, {26, 4}}, 3));
    drop(24);
    core().powerUps.onPowerUpSwapClick();
    wait(0.3);
    tapTile(26);
    wait(2);
    // The first merge has made a 4 on 24, and three 4s now touch, but the chosen block on 26 holds
    // them back. After the way out they merge at combo 2 for 24 points, so the wait has not reset
    // the combo.
    EXPECT_EQ(blocks(), (Blocks{{24, 4}, {25, 4}, {26, 4}}));
    tap("onBtnBack");
    wait(1);
    EXPECT_EQ(blocks(), (Blocks{{24, 5}}));
    EXPECT_EQ(score(), 9 + 24);
    EXPECT_EQ(diamonds(), startDiamonds);
}

TEST_F(PowerUpsTest, ACascadeThatEndsUnderAnOverlayLendsItsComboToNoLaterMerge) {
    playFrom(gameWith({{22, 3}, {23, 3}, {0, 2}, {1, 2}, {43, 2}}, 3));
    drop(24);
    core().powerUps.onPowerUpSwapClick();
    wait(2);
    tapTile(43);
    tapTile(2);
    wait(3);
    // The swapped 2 merges with those on 0 and 1 for 3 * 2 * 1 points; a combo left over from the
    // first cascade would have given 12.
    EXPECT_EQ(blocks(), (Blocks{{2, 3}, {24, 4}}));
    EXPECT_EQ(score(), 9 + 6);
}

TEST_F(PowerUpsTest, ADoublePieceBecomesSingleWhenASwapLeavesItNoRoom) {
    SavedGame position = fullGame();
    position.blocksList[0] = position.blocksList[1] = 0;
    position.blocksList[43] = 7;
    position.newBlockExp2 = 4;
    playFrom(position);
    run("tap-dock");
    EXPECT_THAT(dock(), ElementsAre(5, 4));

    core().powerUps.onPowerUpSwapClick();
    wait(0.5);
    tapTile(43);
    // The 7 moves from 43 to 1, which leaves 0 and 43 free. They do not touch, so the piece keeps
    // its first block, the 5, and loses the 4.
    tapTile(1);
    wait(2);
    EXPECT_THAT(dock(), ElementsAre(5));
    drop(43);
    EXPECT_EQ(blocks()[43], 5);
}

TEST_F(PowerUpsTest, SwappingAWaitingBlockForItsEqualDoesNotLoseTheMerge) {
    playFrom(gameWith({{22, 3}, {23, 3}, {0, 3}}, 3));
    drop(24);
    core().powerUps.onPowerUpSwapClick();
    tapTile(24);
    // The block waiting to merge goes to tile 0 and an equal one takes its place. The merge must
    // still happen on 24, and the block on 0 must stay a 3.
    tapTile(0);
    wait(3);
    EXPECT_EQ(blocks(), (Blocks{{0, 3}, {24, 4}}));
}

TEST_F(PowerUpsTest, MissilesClearTenBlocksAndQuittingMeanwhileKeepsTheGame) {
    playFrom(fullGame());
    tap("onBtnPowerupClick");
    wait(0.5);
    // Leaves while the missiles are under way: neither the stored board nor the diamonds may have
    // changed.
    restart();
    EXPECT_EQ(storedGame().blocksList, fullGame().blocksList);
    EXPECT_EQ(diamonds(), startDiamonds);

    enterGame();
    tap("onBtnPowerupClick");
    wait(3);
    // Ten of the 44 blocks are gone.
    EXPECT_EQ(blocks().size(), 34u);
    EXPECT_LT(diamonds(), startDiamonds);
    EXPECT_EQ(topScreen(), "");
    expectViewsAgree();
}

TEST_F(PowerUpsTest, TheGameOverDialogAnswersOnlyWithWhatThePlayerCanPay) {
    playFrom(gameWith({}, 1));
    globals().isSwapPUActive = false;
    globals().userProfile.stars = globals().gameEconmy.costPUHammer;
    std::vector<int> answers;
    const auto offer = [&] {
        // The name is qualified because a plain screens() inside a test gives the list of screen
        // names.
        solvary::screens().pushScreen(ScreenType::PowerUpDestroyDialog,
                                      PowerUpDestroyDialogData{.onPop = [&](int code) { answers.push_back(code); }});
        wait(1);
    };
    offer();
    EXPECT_FALSE(canTap("onBtnPowerupSwap"));
    // The stars cover just the hammer, so the bomb leads to the shop and sends no answer. The
    // dialog stays open behind it, and the hammer tap then gives the first of the three answers;
    // going back gives Non.
    tap("onBtnPowerupBomb");
    waitForScreen("ShopManager");
    back();
    tap("onBtnPowerupDestroy");
    offer();
    back();
    globals().userProfile.stars = 12345;
    offer();
    EXPECT_THAT(texts(), testing::Contains("12345"));
    stage().scene().findAll<PowerUpDestroyDialog>().back()->onBtnPowerupShuffle();
    EXPECT_THAT(answers, ElementsAre(PowerUpTypes::HAMMER, PowerUpTypes::Non, PowerUpTypes::SHUFFLE));
}

}  // namespace
}  // namespace solvary
