#pragma once

#include "board/rules/BoardShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pool.h"

namespace solvary {

class BlockFace;
class Image;
class Label;

/// The view and the value of one numbered block, on the board or in the dock.
class Block : public Node {
public:
    /// The cells of blocks that are not on the board.
    static constexpr Cell inPool{-1, -1};
    static constexpr Cell inDock{99, 99};

    Block(Pool<Block>& pool, float blockSize);

    int row = inPool.row;
    int col = inPool.col;
    int ValueExp = 0;

    Cell cell() const { return {row, col}; }
    Label& valueText();
    bool hasCrown() const;
    /// The tint of the face as it is drawn now.
    Color faceColor() const;

    /// `newInit` also takes the crown and the stars off.
    void Init(Cell at, int exp, bool newInit);
    void UpdateRowCol(Cell at);
    /// A hidden update keeps the old face and shows no number; the merge pop reveals both.
    void SetValue(int exp, bool isHiddenUpdate);
    /// Ends every animation and gives the block back to its pool.
    void DeInit();

    /// Infinity never wears one.
    void setCrown(bool show);
    /// The crown and the stars of a block of the game's highest exponent; after a combo also of any block, whose
    /// stars then stop after a while.
    void setupStarsOnMergeComp(bool isCombo);
    void stopStarsAnimOnBlocks();

    void StartMoving(Vec2 position);
    /// The pop of a block that has absorbed a group of `lastExp`.
    void RunMergeAnim(Action onComp, int lastExp);
    /// The pop in the look drawn in frames: the face of its exponent fades in, then the number shows. The block that
    /// a merge ends in also swells, and its number fades in a moment later.
    void sprite_RunMergeAnim(Action onComp, bool isFinalBlock);
    /// Fades out under a burst; the caller takes the block back. Infinity leaves its picture up.
    void eliminateBlock(float seconds);
    /// These two end in `DeInit` and then call `onComp`: one shrinks away, the other fades.
    void eliminate(Action onComp = {});
    void applyPowerupDestroy(Action onComp = {});

    /// Off the board, but still playing its exit.
    bool isLeaving() const { return leaving; }
    void markLeaving() { leaving = true; }

private:
    void UpdateBlockUI(bool isHiddenUpdate);
    void removeCrownAndStars();
    void stopFading();
    void fadeOut(float faceSeconds, float symbolSeconds);

    Pool<Block>& pool;
    /// Sets a dragged piece off from the blocks that it passes over.
    Image& shadow;
    BlockFace& face;
    Image& outline;
    Image& crownImg;
    bool leaving = false;
};

}  // namespace solvary
