/*
 * Checks the effects of the game screen: merge tails, bursts, glows, praise, score labels, badges
 * and hint hands. A test starts an effect through a merge, a direct call or a console command,
 * waits a set time, and reads positions, pictures, texts or reported sounds. Many effects come
 * from pools whose idle objects stay in the node tree, parked outside the view and marked isFree,
 * so counting objects gives the size of a pool and counting those not free gives what is running.
 * Waits are chosen to fall just before or after a change, so they depend on the durations of the
 * effects.
 */
#include "GameSceneTest.h"
#include "foundation/events/EventBusManager.h"
#include "foundation/format/BigInt.h"
#include "foundation/state/UIGlobals.h"
#include "game_screen/effects/AnimationController.h"
#include "game_screen/effects/BlockAnimManager.h"
#include "game_screen/effects/GlowObjAnim.h"
#include "game_screen/effects/GoodJobAnim.h"
#include "game_screen/effects/MergeAnim.h"
#include "game_screen/effects/Praise.h"
#include "game_screen/hud/DiamondRewardAnim.h"
#include "game_screen/notices/ComboAnimController.h"
#include "game_screen/notices/FreeNotiAnimation.h"
#include "game_screen/notices/PowerUpPopupAnim.h"
#include "game_screen/notices/ScoreTextAnimController.h"
#include "platform/Preferences.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Particles.h"

namespace solvary {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Effects : public GameSceneTest {
protected:
    Effects() { playFrom(gameWith({}, 1)); }

    /// Merges 1s on these tiles into tile 24.
    void mergeInto24(std::initializer_list<int> tiles) {
        // The board is cleared first so that the result of an earlier merge cannot join this one.
        core().clearBoard();
        for (const int tile : tiles) core().board.spawn(core().board.tile(tile), 1);
        // Only this block is queued as changed, which makes it the one the others merge into.
        core().cycle.EnqueueChangedBlock(core().board.spawn(core().board.tile(24), 1));
        core().cycle.EvaluateAndMerge();
    }

    // Includes idle tails, as finished ones stay in the tree for reuse; isFree tells them apart.
    static std::vector<MergeAnim*> tails() { return core().findAll<MergeAnim>(); }

    /// The praise's sparkle, at any of its pictures.
    bool showsSparkle() {
        // The sparkle changes its picture while it plays, so looking for one fixed picture would
        // depend on the exact frame.
        for (int frame = 0; frame < 15; ++frame) {
            if (showsImage(Sprite("fx/sparks_" + std::to_string(frame)))) return true;
        }
        return false;
    }
};

TEST_F(Effects, EveryTailComesFromItsBlockAndThePoolGrowsOnlyAsFarAsNeeded) {
    const std::initializer_list<int> ring{18, 19, 23, 25, 29, 30};
    mergeInto24(ring);
    // Each tail points from the anchor towards its block.
    const float pitch = distance(core().board.tile(23).worldPosition(), core().board.tile(24).worldPosition());
    // The picture inside a turned tail gives a direction but not a distance. Stretched to one
    // pitch, the distance between two neighbouring tiles, it ends on the tile the block came from:
    // the tail for tile 23 must lead back to 23.
    std::vector<int> origins;
    for (MergeAnim* tail : tails()) {
        const Vec2 anchor = tail->worldPosition();
        const Vec2 toward = tail->children()[0]->children()[0]->worldPosition() - anchor;
        origins.push_back(core().board.getNearestBoardTile(anchor + toward * (pitch / length(toward)))->id);
    }
    EXPECT_THAT(origins, testing::UnorderedElementsAreArray(ring));

    wait(1);
    // Tile 22 does not touch 24 and joins through 23. Three tails are needed and six are idle, so
    // the pool must not grow.
    mergeInto24({22, 23, 25});
    wait(1);
    EXPECT_EQ(tails().size(), 6u);
    EXPECT_FALSE(showsImage("fx/tail"));
    expectViewsAgree();
}

TEST_F(Effects, ATailSweepsAcrossItsAnchorAndParksWhenItsMoveEnds) {
    Node& layer = core().board.effectsBelowBlocks();
    const float side = core().board.blockSize;
    Block& anchor = core().board.spawn(core().board.tile(24), 2);
    Block& merging = core().board.spawn(core().board.tile(23), 2);
    // The durations are ten and five frames at 60 frames a second.
    for (const auto& [fast, seconds] : {std::pair{false, 0.16667}, {true, 0.083335}}) {
        SCOPED_TRACE(fast);
        AnimationController::instance().runMergeAnimationNonAdjacent(anchor, merging, fast);
        const auto all = tails();
        // The pool can hold idle tails too, so the running one is looked up by isFree. The list is
        // kept in a variable because the iterator points into it.
        MergeAnim& tail = **std::ranges::find_if(all, [](const MergeAnim* each) { return !each->isFree; });
        const Node& picture = *tail.children()[0]->children()[0];
        EXPECT_EQ(tail.size(), (Vec2{side, side}));
        EXPECT_EQ(tail.position(), anchor.position());
        // The picture starts at -61.5 on one side of the anchor and is beyond 40 on the other side
        // near the end, so it crosses the centre.
        EXPECT_FLOAT_EQ(picture.position().y, -61.5f);
        // The two waits look 0.02 seconds before the end and 0.02 seconds after it, which pins the
        // duration from both sides.
        wait(seconds - 0.02);
        EXPECT_FALSE(tail.isFree);
        EXPECT_GT(picture.position().y, 40);
        wait(0.04);
        EXPECT_TRUE(tail.isFree);
        EXPECT_EQ(tail.position(), (Vec2{0, -3000}));
    }
    EXPECT_TRUE(layer.findAll<Particles>().empty()) << "no sparks";
}

TEST_F(Effects, AGlowGrowsFadesAndRestsInWhiteAndASecondRunJoinsAFirst) {
    auto& glow = ui().add<GlowObjAnim>(100.f);
    glow.ScaleUpAnim(0);
    wait(0.36);
    EXPECT_NEAR(glow.scale().x, 1, 0.01);
    // Fading has begun by the time the glow reaches its full size.
    EXPECT_LT(glow.glowBase.color().a, 0.6f);
    wait(0.2);
    EXPECT_EQ(glow.scale(), (Vec2{0, 0}));
    // The colours return to white as the scale goes to zero; otherwise the next run would start
    // already faded.
    for (const Image* picture : glow.findAll<Image>()) EXPECT_EQ(picture->color(), Color::white());

    glow.ScaleUpAnim(0);
    wait(0.2);
    const float reached = glow.scale().x;
    glow.ScaleUpAnim(0);
    // After one more frame the scale is larger than before the second start, which rules out a
    // jump back to zero.
    wait(1.0 / 60);
    EXPECT_GT(glow.scale().x, reached) << "it goes on from where it stood";
    wait(1);
    EXPECT_EQ(glow.scale(), (Vec2{0, 0}));
}

TEST_F(Effects, OnlyFrameDrivenTailsStopWhenTheBoardMovesOn) {
    for (const bool frameDriven : {false, true}) {
        // Set before the merge, because the flag decides which kind of tail it starts.
        uiGlobals().isSpriteMergeAnim = frameDriven;
        mergeInto24({23, 25});
        wait(0.05);
        const auto running = [] { return std::ranges::count(tails(), false, &MergeAnim::isFree); };
        EXPECT_EQ(running(), 2);
        EXPECT_EQ(showsImage("fx/tail"), !frameDriven);
        EventBusManager::publishEvent(EvtType::StopMergeAnim);
        // The event frees the frame-driven tails at once. The other kind ignores it and runs to
        // its end, so both are still counted until the wait below, which also leaves nothing
        // running for the next round.
        EXPECT_EQ(running(), frameDriven ? 0 : 2);
        wait(1);
        EXPECT_EQ(running(), 0);
    }
}

TEST_F(Effects, APoolGrowsByWhatIsMissingAndItsIdleObjectsWaitOutOfSight) {
    Node& layer = core().board.effectsBelowBlocks();
    AnimationController merges(layer, core().board.blockSize);
    merges.instantiateMergeAnimObjects(2);
    // The argument is the number of free tails wanted, not the number to add: two exist, so three
    // are made, and the same request again makes none.
    merges.generateNewAnimObjsIfNeeded(5);
    const auto free = merges.getFreeMergeAnimObjs();
    ASSERT_EQ(free.size(), 5u);
    for (const MergeAnim* tail : free) EXPECT_EQ(tail->position(), (Vec2{0, -3000}));
    merges.generateNewAnimObjsIfNeeded(5);
    EXPECT_EQ(merges.getFreeMergeAnimObjs(), free);

    // Taken in pool order, and free again where they were once they have run.
    Block& anchor = core().board.spawn(core().board.tile(24), 2);
    std::vector<Block*> merging;
    for (const int tile : {18, 19, 23}) merging.push_back(&core().board.spawn(core().board.tile(tile), 1));
    merges.runMergeAnimation(anchor, merging);
    // Three merging blocks take the first three tails, which leaves the last two free in their old
    // order.
    EXPECT_EQ(merges.getFreeMergeAnimObjs(), std::vector(free.begin() + 3, free.end()));
    wait(1);
    EXPECT_EQ(merges.getFreeMergeAnimObjs(), free);
}

TEST_F(Effects, ABurstHandsItsBlockBackOnItsLastFrameAndThePoolKeepsWhatItMade) {
    BlockAnimManager bursts(core().board.effectsAboveBlocks());
    bursts.sprite_instantiateBlockDestroyAnimControllerObjects(4);
    std::vector<Block*> targets, handedBack;
    for (int tile = 0; tile < 10; ++tile) targets.push_back(&core().board.spawn(core().board.tile(tile), 2));
    // Four bursts exist and ten are started before any ends, so the pool has to grow to ten while
    // it is in use.
    for (Block* target : targets)
        bursts.sprite_runBlockDestroyAnim(*target, [&](Block& block) { handedBack.push_back(&block); });
    EXPECT_EQ(bursts.poolSize(), 10u);
    EXPECT_TRUE(bursts.sprite_getFreeBlockDestroyAnimControllerObjs().empty());

    const float frames = static_cast<float>(bursts.blockDeatorySprites.size());
    // Each picture lasts one frame of 0.016667 seconds. The waits reach 2.5 frames and then half a
    // frame before the end of the list, so the blocks must come back between those points. The
    // half frames keep the checks away from a frame boundary.
    wait((frames - 2.5f) * 0.016667f);
    EXPECT_TRUE(handedBack.empty());
    wait(2 * 0.016667f);
    // Comparing whole lists also requires that blocks come back in the order their bursts began,
    // each of them once.
    EXPECT_EQ(handedBack, targets);
    EXPECT_EQ(bursts.sprite_getFreeBlockDestroyAnimControllerObjs().size(), 10u);
    EXPECT_EQ(bursts.poolSize(), 10u);
}

TEST_F(Effects, ATravellingBurstLeavesItsAnchorStandingAndFollowsItsPath) {
    Block& anchor = core().board.spawn(core().board.tile(24), 3);
    const Color numberColor = anchor.valueText().color();
    BlockAnimManager bursts(core().board.effectsAboveBlocks());
    Block* handedBack = nullptr;
    auto& burst = bursts.sprite_runBlockDestroyAnim(
        anchor, anchor, 0, [&](Block& block) { handedBack = &block; }, {{300, 0}, {300, 400}}, true);
    burst.calculatePara();
    burst.moveThis();
    wait(0.25);
    // The burst is at the last point of its path after 0.25 seconds but still holds its block; the
    // block comes back by 0.4 seconds, so arriving is not what ends the burst.
    EXPECT_NEAR(distance(burst.worldPosition(), {300, 400}), 0, 1);
    EXPECT_EQ(handedBack, nullptr);
    wait(0.15);
    EXPECT_EQ(handedBack, &anchor);
    // The anchor still shows its number in the colour saved before the burst, so it was not hidden
    // along the way.
    EXPECT_EQ(anchor.valueText().color(), numberColor);
}

TEST_F(Effects, ACombosLabelComesFromTwoAndItsPraiseFromFour) {
    // The tier is 0 up to a combo of 5, rises by one for each of 6, 7 and 8, and stays at 3 after
    // that. Tier 0 does not mean that praise is shown: combos 1 to 3 have it too and get none.
    for (const auto& [combo, tier] :
         {std::pair{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 2}, {8, 3}, {30, 3}}) {
        SCOPED_TRACE(combo);
        EXPECT_EQ(praiseTier(combo), tier);
        // Clears earlier sounds so that the count below belongs to this combo alone.
        forgetReports();
        ui().goodJobAnim.playTextAnim({}, combo, core().board.tile(21));
        wait(0.3);
        EXPECT_EQ(shows("Combo x" + std::to_string(combo)), combo > 1);
        wait(1);
        // The praise words end in " !", so this finds whichever word was picked. It is looked for
        // after 1.3 seconds, when the label has had its turn, and the sparkle 0.2 seconds later.
        EXPECT_EQ(shows(" !"), combo >= 4);
        EXPECT_EQ(reportNames("sound").size(), combo >= 4 ? 1u : 0u);
        wait(0.2);
        EXPECT_EQ(showsSparkle(), combo >= 4);
        wait(1);
        // All parts are gone after 2.5 seconds, so nothing is left to be mistaken for the next
        // combo's.
        EXPECT_FALSE(shows(" !") || shows("Combo") || showsSparkle());
    }
}

TEST_F(Effects, WhatNothingStartsStillPlaysAndClearsItselfAway) {
    for (const auto& [component, text] : {std::pair{"ScoreAnim", "+1,234"},
                                          {"ScoreTextAnimController", "+120"},
                                          {"ComboAnimController", "COMBO"},
                                          {"DiamondRewardAnim", "+1"}}) {
        SCOPED_TRACE(component);
        run(std::string("open ") + component);
        waitForText(text, 1);
        wait(3);
        EXPECT_THAT(texts(), testing::Not(Contains(testing::StartsWith(text))));
    }
    // The diamond effect also pays out: playing it once adds one diamond to the balance.
    EXPECT_EQ(diamonds(), startDiamonds + 1);

    auto& banner = ui().add<ComboAnimController>();
    const Block& block = core().board.spawn(core().board.tile(24), 3);
    int clip = 0;
    // Five words are used in turn, each with its own clip, so the sixth call gives the first word
    // and clip 0 again.
    for (const char* word : {"Amazing !", "Excellent !", "Good !", "Great !", "Unbelievable !", "Amazing !"}) {
        forgetReports();
        banner.showTextAnim({}, block);
        waitForText(word, 1);
        EXPECT_THAT(reportNames("sound"), ElementsAre("combo_word_" + std::to_string(clip++ % 5)));
    }
    // The picture banner keeps the last word's sound, and has pictures up to a combo of 9.
    for (const auto& [combo, picture] : {std::pair{1, "fx/combo_1"}, {4, "fx/combo_4"}, {30, "fx/combo_9"}}) {
        forgetReports();
        banner.showComboAnim2({}, combo);
        wait(0.5);
        EXPECT_TRUE(showsImage(picture)) << combo;
        EXPECT_THAT(reportNames("sound"), ElementsAre("combo_word_0"));
        wait(1.5);
    }
}

TEST_F(Effects, EachScoreLabelLeavesTheNextLessTimeUntilTheTimeIsReset) {
    auto& labels = ui().add<ScoreTextAnimController>();
    labels.showAddedScoreAnim(5, {});
    labels.showAddedScoreAnim(6, {});
    // Each label takes 0.16667 from the factor, so two of them bring it from 1 to about 0.6667.
    EXPECT_FLOAT_EQ(labels.multi, 1 - 2 * 0.16667f);
    labels.resetScoreAnimTime();
    // The reset gives 0.900018 and not the 1 of a new controller.
    EXPECT_FLOAT_EQ(labels.multi, 0.900018f);
    wait(2);
    // Both landed, and the next label reuses one of them.
    ScoreAnim& reused = labels.sprite_getFreeScoreAnimObjs();
    // Asking for a free label made no third one, and the one returned waits 3000 to the left, out
    // of view.
    EXPECT_EQ(labels.findAll<ScoreAnim>().size(), 2u);
    EXPECT_TRUE(reused.isFree);
    EXPECT_EQ(reused.position(), (Vec2{-3000, 0}));
}

TEST_F(Effects, TheFreeBadgeSwingsOnlyWhileAVideoCanBePlayed) {
    auto& badge = ui().add<FreeNotiAnimation>();
    EXPECT_TRUE(badge.checkVideoAdAndShowFree());
    wait(2.8);
    // At this moment the badge is near one end of its swing, so a badge that never moved would
    // fail.
    EXPECT_NEAR(badge.children()[0]->rotation(), -15, 1);
    // Without a network no video can be played. The next check returns false and also ends the
    // swing, while the badge keeps its text.
    run("service network off");
    EXPECT_FALSE(badge.checkVideoAdAndShowFree());
    wait(1);
    // At rest, and still shown.
    EXPECT_EQ(badge.freeRect.rotation(), 0);
    EXPECT_EQ(badge.freeRect.position(), Vec2{});
    EXPECT_TRUE(shows("FREE"));
}

TEST_F(Effects, TheHintHandShowsTwiceAndTheHammerDemoCountsOnlyWhenWatched) {
    const auto handShows = [this] { return showsImage("icons/hand"); };
    run("open HandMoveController");
    // The hand is still there after 4.2 seconds and gone by 5, without a tap.
    wait(4.2);
    EXPECT_TRUE(handShows());
    wait(0.8);
    EXPECT_FALSE(handShows());

    // Seconds until a tap, and the count of demonstrations watched after it.
    for (const auto& [seconds, count] : {std::pair{2, 0}, {5, 1}, {10, 2}}) {
        run("open HandAnimManager2");
        EXPECT_TRUE(handShows());
        wait(seconds);
        run("tap-dock");
        EXPECT_FALSE(handShows());
        EXPECT_EQ(prefs().getInt("HammerDemo"), count);
        restart();
        enterGame();
    }
    // Two watched demonstrations are enough: with the count at 2 the hand no longer appears.
    run("open HandAnimManager2");
    EXPECT_FALSE(handShows());

    // Only a new press stops it, not a finger that was down before it began.
    prefs().setInt("HammerDemo", 0);
    restart();
    enterGame();
    // This finger stays down while the demonstration begins, and lifting it later does not end it
    // either.
    run("down 540 400");
    run("open HandAnimManager2");
    wait(1);
    EXPECT_TRUE(handShows());
    run("up");
    run("tap-dock");
    EXPECT_FALSE(handShows());
}

TEST_F(Effects, TheOtherFormsOfAMergePlayToTheirEnd) {
    Node& layer = core().board.effectsBelowBlocks();
    Block& anchor = core().board.spawn(core().board.tile(24), 2);
    Block& merging = core().board.spawn(core().board.tile(23), 1);
    AnimationController merges(layer, core().board.blockSize);
    BlockAnimManager bursts(layer);
    int completions = 0;
    merges.runMergeAnimation(anchor, merging, [&] { ++completions; });
    wait(1);
    bursts.sprite_runBlockDestroyAnim(anchor, merging, [&] { ++completions; });
    wait(1);
    // One completion comes from each controller, so neither form may drop its callback or call it
    // twice.
    EXPECT_EQ(completions, 2);

    auto& tail = layer.add<MergeAnim>(100.f, merges.sprite_mergeSpritesList);
    // The argument sets the pace of the pictures, so the tail is still in the middle of them at
    // 0.45 seconds and is free a second later.
    tail.runSpriteAnim(0.1f);
    wait(0.45);
    EXPECT_TRUE(showsImage("fx/streak_3"));
    wait(1);
    EXPECT_TRUE(tail.isFree);
    EXPECT_FALSE(showsImage("fx/streak_11"));

    // The turn depends on the side the block comes from: a first coordinate one lower than the
    // centre needs none, one higher needs a half turn, and a second coordinate one lower or higher
    // needs -90 or 90.
    for (const auto& [from, turn] : {std::pair{Cell{2, 1}, -90}, {{2, 3}, 90}, {{3, 2}, 180}, {{1, 2}, 0}})
        EXPECT_EQ(getRotation1({2, 2}, from), turn);
}

TEST_F(Effects, APopEndsLargeAndAPulseLastsUntilItIsCancelled) {
    Node& popped = ui().add();
    GoodJobAnim::scaleAnim(popped, 0.1f);
    auto& light = ui().add<PowerUpPopupAnim>(100.f);
    light.preSettingForScaleUp();
    light.popUpScaleupAnim();
    wait(2.1);
    // The popped node stays at 1.5 and does not settle back to 1, while the light goes on pulsing
    // close to 1.
    EXPECT_FLOAT_EQ(popped.scale().x, 1.5f);
    EXPECT_NEAR(light.popupImage->scale().x, 1, 0.05);
    light.cancelPopAnim();
    EXPECT_FALSE(light.popupImage->isActive());
    // This point lies to the left of both ends and below them, not between them.
    EXPECT_EQ(getBezierPath({100, 200}, {300, 800})[2], (Vec2{-150, 100}));
}

}  // namespace
}  // namespace solvary
