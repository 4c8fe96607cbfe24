#pragma once

#include <vector>

#include "game_screen/effects/EffectPool.h"
#include "game_screen/effects/MergeAnim.h"
#include "platform/Singleton.h"

namespace solvary {

/// The look of a merge: a tail from every block into the anchor, and the anchor's pop. Tails come in two looks,
/// each from a pool of its own: moving (the one the game shows) and drawn in frames.
class AnimationController : public Singleton<AnimationController> {
public:
    using Singleton<AnimationController>::instance;

    /// The layer has the board's coordinates, and lies under the blocks.
    AnimationController(Node& mergeAnimsParent, float blockSize);

    /// The anchor already holds its new exponent. There is at least one merging block. The tails run at normal
    /// speed whatever `fast` says.
    void runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks, Action onComp = {},
                           bool fast = false);
    void runMergeAnimation(Block& anchor, Block& mergingBlock, Action onComp);
    /// One tail and no pop.
    void runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock, bool fast);
    void sprite_runMergeAnimation(Block& anchor, const std::vector<Block*>& mergingBlocks);
    void sprite_runMergeAnimationNonAdjacent(Block& anchor, Block& mergingBlock);

    void generateNewAnimObjsIfNeeded(int count) { mergeAnimObjs.generateNewAnimObjsIfNeeded(count); }
    std::vector<MergeAnim*> getFreeMergeAnimObjs() const { return mergeAnimObjs.getFreeAnimObjs(); }
    void instantiateMergeAnimObjects(int count) { mergeAnimObjs.instantiateAnimObjects(count); }
    void sprite_generateNewAnimObjsIfNeeded(int count) { sprite_mergeAnimObjs.generateNewAnimObjsIfNeeded(count); }
    std::vector<MergeAnim*> sprite_getFreeMergeAnimObjs() const { return sprite_mergeAnimObjs.getFreeAnimObjs(); }
    void sprite_instantiateMergeAnimObjects(int count) { sprite_mergeAnimObjs.instantiateAnimObjects(count); }

    /// Where the tails of both pools are made.
    Node& mergeAnimsParent;
    /// The frames of a tail drawn in frames.
    const std::vector<Sprite> sprite_mergeSpritesList;

private:
    EffectPool<MergeAnim> mergeAnimObjs;
    EffectPool<MergeAnim> sprite_mergeAnimObjs;
};

}  // namespace solvary
